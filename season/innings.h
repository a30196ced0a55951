#pragma once
// Innings as a scorer writes them: "6.1" is six innings and one out, "6.2" six and two. They
// are counted in outs; a fraction other than .0, .1 or .2 ("6.5") is not in outs and is
// counted as a decimal part of an inning.
#include <cstdint>
#include <string>
#include <string_view>

#include "season/figure_value.h"

namespace stats {

struct Innings {
  int64_t milliOuts = 0;  // outs in thousandths, whole for innings in thirds
  bool inThirds = true;   // false: a fraction other than .0, .1 or .2, counted as a decimal
};

inline Innings InningsOf(const FigureValue& figure) {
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
inline Innings InningsOf(std::string_view stored) { return InningsOf(ReadFigure(stored)); }

// Outs as innings and outs: "15.0", "21.2", "-0.1"; a part of an out rounds half up.
std::string InningsText(int64_t milliOuts);
void AppendInningsText(std::string& out, int64_t milliOuts);

// The innings figure of one record as the exports show it: innings and outs when it is in
// thirds, else its value as a number.
std::string RecordInningsText(std::string_view stored);

}  // namespace stats
