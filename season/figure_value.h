#pragma once
// A figure or total read from its stored text as the programs read it (the number the text
// begins with, blanks inside it ignored, 0 when there is none), but exactly, in thousandths,
// so that sums and ratios come out as a scorer works them by hand and no binary fraction ever
// decides a tie.
#include <cstdint>
#include <string>
#include <string_view>

namespace stats {

// Values are held within ±10^10 (far past anything a field can hold but with an exponent).
inline constexpr int64_t kLargestMilli = 10'000'000'000'000;

struct FigureValue {
  int64_t milli = 0;   // the value in thousandths
  bool number = true;  // the text is blank, or a number with nothing but blanks after it
  bool plain = true;   // digits with at most three decimals and no exponent: milli is exact
  bool Whole() const { return milli % 1000 == 0; }
};

FigureValue ReadFigure(std::string_view text);

// A figure added into a count as the programs add it: the sum rounded to a whole number, a
// half going to the even neighbour.
inline int64_t AddRounded(int64_t count, int64_t milli) {
  int64_t whole = milli / 1000;
  const int64_t rest = milli % 1000;  // of the sign of milli
  if (rest == 0) return count + whole;
  if (rest > 500 || (rest == 500 && (count + whole) % 2 != 0)) ++whole;
  if (rest < -500 || (rest == -500 && (count + whole) % 2 != 0)) --whole;
  return count + whole;
}

// Thousandths as the shortest decimal: 7, -3, 2.5, 0.64.
void AppendMilli(std::string& out, int64_t milli);

// The stored figure as a number in its shortest form, as the exports write it.
void AppendFigureText(std::string& out, std::string_view stored);
std::string FigureText(std::string_view stored);

}  // namespace stats
