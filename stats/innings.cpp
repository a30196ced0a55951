#include "stats/innings.h"

#include <fmt/format.h>

namespace stats {

Innings InningsOf(const FigureValue& figure) {
  const int64_t magnitude = figure.milli < 0 ? -figure.milli : figure.milli;
  const int64_t whole = magnitude / 1000, fraction = magnitude % 1000;
  Innings innings;
  if (fraction == 0 || fraction == 100 || fraction == 200) {
    innings.milliOuts = (3 * whole + fraction / 100) * 1000;
  } else {
    innings.milliOuts = 3 * magnitude;
    innings.inThirds = false;
  }
  if (figure.milli < 0) innings.milliOuts = -innings.milliOuts;
  return innings;
}

std::string InningsText(int64_t milliOuts) {
  const bool negative = milliOuts < 0;
  const int64_t magnitude = negative ? -milliOuts : milliOuts;
  const int64_t outs = (magnitude + 500) / 1000;
  return fmt::format("{}{}.{}", negative && outs != 0 ? "-" : "", outs / 3, outs % 3);
}

std::string RecordInningsText(std::string_view stored) {
  const FigureValue figure = ReadFigure(stored);
  const Innings innings = InningsOf(figure);
  return innings.inThirds ? InningsText(innings.milliOuts) : FigureText(stored);
}

}  // namespace stats
