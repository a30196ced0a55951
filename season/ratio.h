#pragma once
// A ratio of whole counts, kept as the two counts and turned into decimals only when shown:
// rounded half up (a half away from zero) at the digit shown, with no binary fraction in
// between.
#include <cstdint>
#include <string>

namespace stats {

using Wide = __int128;

struct Ratio {
  Wide part = 0;
  Wide whole = 0;  // 0: no divisor, no ratio
  bool Defined() const { return whole != 0; }
  // For placing on a chart only.
  double Approximate() const { return Near(part) / Near(whole); }

 private:
  static double Near(Wide n) {
    constexpr Wide kMost = Wide{1} << 62;
    return n > -kMost && n < kMost ? static_cast<double>(static_cast<int64_t>(n)) : static_cast<double>(n);
  }
};

inline Ratio Divided(Wide part, Wide whole) { return {part, whole}; }
// a + b exactly; none when either is none.
Ratio Sum(const Ratio& a, const Ratio& b);

// The ratio with `places` decimals, "-" without a divisor: "0.313", "2.58", "-1.50".
std::string Decimals(const Ratio& ratio, int places);
// ".313", "1.000", "-.250"; "-" without a divisor.
std::string ThreeDecimals(const Ratio& ratio);
// "2.58", "0.75"; "-" without a divisor.
std::string TwoDecimals(const Ratio& ratio);

}  // namespace stats
