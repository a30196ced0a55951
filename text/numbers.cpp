#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/errors.h"

namespace console {

Bytes IntegerText(int value) {
  Bytes digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits;
}

Bytes PrintedInteger(int value) { return IntegerText(value) + " "; }

namespace {

// Seven significant digits of |value| without trailing zeros, and the decimal exponent of the first.
void SignificantDigits(float value, Bytes& digits, int& exponent) {
  char buf[32];
  // As printf's "%.6e" would write it: d.dddddde[+-]xx
  const auto end = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(static_cast<double>(value)),
                                 std::chars_format::scientific, 6).ptr;
  *end = '\0';
  digits = Bytes(1, buf[0]) + Bytes(buf + 2, 6);
  exponent = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

Bytes PlainForm(const Bytes& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent >= 0) {
    Bytes whole = digits.substr(0, std::min(count, exponent + 1));
    whole.resize(exponent + 1, '0');
    if (count > exponent + 1) whole.append(1, '.').append(digits, exponent + 1);
    return whole;
  }
  Bytes fraction(1, '.');
  fraction.append(-exponent - 1, '0').append(digits);
  return fraction;
}

Bytes ExponentForm(const Bytes& digits, int exponent) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  Bytes mantissa = digits.substr(0, 1);
  if (digits.size() > 1) mantissa.append(1, '.').append(digits, 1);
  return mantissa.append(buf);
}

// The seven-digit form of a real other than 0: plain when it has at most 7 digits before the
// point and its last significant digit at most 7 places after it, else with an exponent.
// belowATenthPlain keeps the plain form, whatever its places, for a value below .1 once rounded
// to seven digits: one whose first significant digit stands two or more places after the point.
Bytes NonZeroDigits(float value, bool belowATenthPlain) {
  Bytes digits;
  int exponent = 0;
  SignificantDigits(value, digits, exponent);
  const int placesAfterPoint = static_cast<int>(digits.size()) - 1 - exponent;
  const bool plain = (exponent + 1 <= 7 && placesAfterPoint <= 7) || (belowATenthPlain && exponent < -1);
  Bytes body = plain ? PlainForm(digits, exponent) : ExponentForm(digits, exponent);
  return value < 0 ? "-" + body : body;
}

}  // namespace

Bytes RealDigits(float value) {
  // No computation of the programs yields infinity or NaN; should one arrive, it is not a
  // number any reader could take back, so it is written as 0.
  if (value == 0.0f || !std::isfinite(value)) return "0";
  return NonZeroDigits(value, false);
}

Bytes PrintedReal(float value) {
  Bytes body = RealDigits(value);
  return (body[0] == '-' ? "" : " ") + body + " ";
}

Bytes RealFieldText(float value, std::size_t width) {
  const Bytes body = value == 0.0f || !std::isfinite(value) ? Bytes("0") : NonZeroDigits(value, true);
  const Bytes text = (body[0] == '-' ? "" : " ") + body;
  return text.substr(0, width);
}

namespace {

bool IsIgnoredInNumber(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The stored form of nearly every figure and total: blanks, a sign, digits. Nullopt when the
// text goes on into a point or an exponent, which the full reading takes.
std::optional<double> WholeNumberValue(std::string_view text) {
  double whole = 0;
  bool negative = false, signSeen = false, digitSeen = false;
  int digits = 0;
  for (char c : text) {
    if (IsIgnoredInNumber(c)) continue;
    if (IsDigit(c)) {
      // Past 15 digits the sum is no longer exact; the full reading rounds it properly.
      if (++digits > 15) return std::nullopt;
      whole = whole * 10 + (c - '0');
      digitSeen = true;
    } else if ((c == '+' || c == '-') && !signSeen && !digitSeen) {
      negative = c == '-';
      signSeen = true;
    } else if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      return std::nullopt;
    } else {
      break;
    }
  }
  if (!digitSeen) return 0.0;
  return negative ? -whole : whole;
}

}  // namespace

double NumberValue(std::string_view text) {
  if (const std::optional<double> whole = WholeNumberValue(text)) return *whole;
  // Gather the number's characters, dropping the ignored ones, then let strtod read them.
  Bytes number;
  bool digitSeen = false, pointSeen = false, exponentSeen = false;
  for (char c : text) {
    if (IsIgnoredInNumber(c)) continue;
    const bool atStart = number.empty();
    const bool afterE = !number.empty() && (number.back() == 'E');
    if (IsDigit(c)) {
      digitSeen = true;
    } else if ((c == '+' || c == '-') && (atStart || afterE)) {
    } else if (c == '.' && !pointSeen && !exponentSeen) {
      pointSeen = true;
    } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digitSeen && !exponentSeen) {
      exponentSeen = true;
      c = 'E';
    } else {
      break;
    }
    number += c;
  }
  if (!digitSeen) return 0.0;
  // A dangling exponent mark or sign reads as if absent.
  while (!number.empty() && (number.back() == 'E' || number.back() == '+' || number.back() == '-'))
    number.pop_back();
  return std::strtod(number.c_str(), nullptr);
}

double RoundHalfEven(double value) {
  // Whatever the rounding mode: round half away from zero, then an exact half goes to the even
  // neighbour instead.
  if (!std::isfinite(value)) return value;
  const double away = std::round(value);
  if (std::fabs(value - std::trunc(value)) != 0.5) return away;
  return 2.0 * std::round(value / 2.0);
}

bool FitsInt16(double value) {
  const double r = RoundHalfEven(value);
  return r >= -32768.0 && r <= 32767.0;
}

int16_t ToInt16(double value) {
  if (!FitsInt16(value)) Raise(kOverflow);
  return static_cast<int16_t>(RoundHalfEven(value));
}

}  // namespace console
