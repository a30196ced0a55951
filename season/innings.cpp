/*
 * Turns counts of thousandths of an out into innings-and-outs text, rounding to whole outs.
 */
#include "season/innings.h"

#include <fmt/format.h>

namespace stats {

void AppendInningsText(std::string& out, int64_t milliOuts) {
  const bool negative = milliOuts < 0;
  const int64_t magnitude = negative ? -milliOuts : milliOuts;
  // Rounds the magnitude, so halves go away from zero: 19500 gives 20 outs, "6.2".
  const int64_t outs = (magnitude + 500) / 1000;
  // -400 rounds to no outs and prints "0.0", unsigned.
  if (negative && outs != 0) out += '-';
  const fmt::format_int innings(outs / 3);
  out.append(innings.data(), innings.size());
  out += '.';
  out += static_cast<char>('0' + outs % 3);
}

std::string InningsText(int64_t milliOuts) {
  std::string text;
  AppendInningsText(text, milliOuts);
  return text;
}

std::string RecordInningsText(std::string_view stored) {
  const FigureValue figure = ReadFigure(stored);
  const Innings innings = InningsOf(figure);
  // A stored 6.5 would otherwise round to "6.2".
  return innings.inThirds ? InningsText(innings.milliOuts) : FigureText(stored);
}

}  // namespace stats
