/*
 * Turns thousandths of an out into innings text, whole innings before the point and leftover outs
 * after it; figures not in thirds keep their plain text.
 */
#include "stats/innings.h"

#include <fmt/format.h>

namespace stats {

std::string InningsText(int64_t milliOuts) {
  const bool negative = milliOuts < 0;
  const int64_t magnitude = negative ? -milliOuts : milliOuts;
  // Rounds half up: 7000 gives 2.1, while -400 gives 0 outs and so no sign.
  const int64_t outs = (magnitude + 500) / 1000;
  return fmt::format("{}{}.{}", negative && outs != 0 ? "-" : "", outs / 3, outs % 3);
}

std::string RecordInningsText(std::string_view stored) {
  const FigureValue figure = ReadFigure(stored);
  const Innings innings = InningsOf(figure);
  return innings.inThirds ? InningsText(innings.milliOuts) : FigureText(stored);
}

}  // namespace stats
