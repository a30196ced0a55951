/*
 * Adds ratios as exact fractions and writes them as decimals using integers alone. Sum
 * cross-multiplies without reducing, so the counts grow with every sum; both fixed-place forms go
 * through Decimals, which scales, rounds and sets the point.
 */
#include "season/ratio.h"

namespace stats {

namespace {

Wide Magnitude(Wide n) { return n < 0 ? -n : n; }

// Takes no negative number; the loop runs at least once so that zero gives "0".
std::string Digits(Wide n) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return text;
}

}  // namespace

Ratio Sum(const Ratio& a, const Ratio& b) {
  if (!a.Defined() || !b.Defined()) return {};
  return {a.part * b.whole + b.part * a.whole, a.whole * b.whole};
}

std::string Decimals(const Ratio& ratio, int places) {
  if (!ratio.Defined()) return "-";
  const bool negative = (ratio.part < 0) != (ratio.whole < 0) && ratio.part != 0;
  Wide scale = 1;
  for (int p = 0; p < places; ++p) scale *= 10;
  const Wide part = Magnitude(ratio.part), whole = Magnitude(ratio.whole);
  // The rounded value in units of the last place: floor(part × scale / whole + 1/2).
  const Wide units = (2 * part * scale + whole) / (2 * whole);
  std::string digits = Digits(units);
  if (places > 0) {
    // Zeros in front leave a digit before the point: 2/100 at three places is 20 units, padded to
    // "0020" and shown as "0.020".
    if (digits.size() <= static_cast<std::size_t>(places))
      digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
  }
  // A negative ratio that rounds to zero loses its sign: -1/1000 at two places is "0.00".
  return negative && units != 0 ? "-" + digits : digits;
}

std::string ThreeDecimals(const Ratio& ratio) {
  std::string text = Decimals(ratio, 3);
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

std::string TwoDecimals(const Ratio& ratio) { return Decimals(ratio, 2); }

}  // namespace stats
