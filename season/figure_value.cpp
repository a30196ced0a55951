/*
 * Reads numbers from stored text into integer thousandths and writes thousandths back as short
 * decimals. ReadFigure tries a quick path for blanks and plain digits, then a scan that gathers a
 * mantissa and a power of ten for Scaled to combine. AppendFigureText prints from the thousandths
 * only when the value is marked plain; otherwise it converts the stored text again as a
 * floating-point number.
 */
#include "season/figure_value.h"

#include <fmt/format.h>

#include "text/numbers.h"
#include "season/field_text.h"

namespace stats {

namespace {

bool Ignored(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// A zero byte is not skipped inside a number as the ignored characters are: it ends the scan, and
// is blank only in what follows.
bool Blank(char c) { return Ignored(c) || c == '\0'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

constexpr int64_t kPowers[] = {1,           10,           100,           1000,           10000,
                               100000,      1000000,      10000000,      100000000,      1000000000,
                               10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
                               1000000000000000, 10000000000000000, 100000000000000000};
constexpr int kMostPower = 17;

// mantissa × 10^shift in thousandths, held within the largest value; a shift down rounds
// half to even (only an exponent brings digits past the thousandths).
int64_t Scaled(int64_t mantissa, int shift) {
  if (mantissa == 0) return 0;
  if (shift >= 0) {
    // Dividing the limit by the power finds a product that is too large before it is computed, so
    // the multiplication below cannot overflow.
    if (shift > kMostPower || mantissa > kLargestMilli / kPowers[shift]) return kLargestMilli;
    return mantissa * kPowers[shift];
  }
  if (-shift > kMostPower) return 0;
  const int64_t divisor = kPowers[-shift];
  int64_t quotient = mantissa / divisor;
  const int64_t rest = mantissa % divisor;
  // For 2.5E-3 the mantissa 25 is divided by 10: quotient 2, rest 5, a tie that stays at the even
  // 2. For 3.5E-3 the quotient 3 is odd and goes up to 4.
  if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 != 0)) ++quotient;
  return quotient;
}

}  // namespace

FigureValue ReadFigure(std::string_view text) {
  // The form of nearly every stored figure: blanks, digits, then blanks or zero bytes.
  {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    int64_t whole = 0;
    const std::size_t first = i;
    while (i < text.size() && Digit(text[i]) && i - first < 15) whole = whole * 10 + (text[i++] - '0');
    if (i > first) {
      std::size_t end = i;
      while (end < text.size() && (text[end] == ' ' || text[end] == '\0')) ++end;
      // Digits followed by anything else, such as the point in 2.5 or the second digit in "1 2",
      // fall through to the scan below, which starts again at the first byte.
      if (end == text.size()) return {whole * 1000, true, true};
    } else if (i == text.size()) {
      return {};
    }
  }
  FigureValue value;
  int64_t mantissa = 0;
  int digits = 0, decimals = 0, dropped = 0, exponent = 0;
  bool negative = false, signSeen = false, digitSeen = false, pointSeen = false;
  bool exponentSeen = false, exponentNegative = false, exponentDigit = false, exponentSign = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (Ignored(c)) continue;
    if (Digit(c)) {
      if (exponentSeen) {
        // Growth stops at 10000, so a long run of exponent digits cannot overflow the int.
        if (exponent < 10000) exponent = exponent * 10 + (c - '0');
        exponentDigit = true;
      } else {
        digitSeen = true;
        // Once the mantissa reaches the limit, more digits are not stored. Those before the point
        // are counted in dropped, to keep the magnitude right; those after it are let go.
        if (mantissa < kLargestMilli) {
          mantissa = mantissa * 10 + (c - '0');
          ++digits;
          if (pointSeen) ++decimals;
        } else if (!pointSeen) {
          ++dropped;
        }
      }
    } else if ((c == '+' || c == '-') && !signSeen && !digitSeen && !pointSeen && !exponentSeen) {
      negative = c == '-';
      signSeen = true;
    } else if ((c == '+' || c == '-') && exponentSeen && !exponentSign && !exponentDigit) {
      exponentNegative = c == '-';
      exponentSign = true;
    } else if (c == '.' && !pointSeen && !exponentSeen) {
      pointSeen = true;
    } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digitSeen && !exponentSeen) {
      exponentSeen = true;
    } else {
      // The number ends here but keeps its value: 1.2.3 reads as 1.2, with number false because of
      // what follows.
      break;
    }
  }
  bool rest = false;
  for (std::size_t j = i; j < text.size() && !rest; ++j) rest = !Blank(text[j]);
  // Only blanks, or a number with nothing after it; a lone sign or point, or an exponent mark
  // without digits, is not a number (and counts as what comes before it, as the programs count it).
  const bool anything = signSeen || pointSeen || digitSeen;
  value.number = !rest && (digitSeen || !anything) && (!exponentSeen || exponentDigit);
  if (!digitSeen) return value;
  // The 3 turns units into thousandths. 2.75 is mantissa 275 with two decimals, so the shift is 1
  // and the result 2750; 1.5E2 is 15 with shift 3 - 1 + 2 = 4, giving 150000.
  const int shift = 3 - decimals + dropped + (exponentDigit ? (exponentNegative ? -exponent : exponent) : 0);
  value.plain = !exponentSeen && decimals <= 3 && dropped == 0 && digits <= 15;
  value.milli = Scaled(mantissa, shift);
  if (negative) value.milli = -value.milli;
  return value;
}

void AppendMilli(std::string& out, int64_t milli) {
  // The sign is written by itself because the whole part may be 0 and would lose it: -500 is -0.5.
  if (milli < 0) out += '-';
  const uint64_t magnitude = milli < 0 ? 0 - static_cast<uint64_t>(milli) : static_cast<uint64_t>(milli);
  char digits[24];
  char* end = fmt::format_to(digits, "{}", magnitude / 1000);
  uint64_t fraction = magnitude % 1000;
  if (fraction != 0) {
    *end++ = '.';
    // One digit per place until nothing remains, so no trailing zeros appear: 40 gives 0, then 4,
    // and stops, for .04.
    for (uint64_t place = 100; fraction != 0; place /= 10) {
      *end++ = static_cast<char>('0' + fraction / place);
      fraction %= place;
    }
  }
  out.append(digits, end);
}

void AppendFigureText(std::string& out, std::string_view stored) {
  const FigureValue value = ReadFigure(stored);
  if (value.plain) {
    AppendMilli(out, value.milli);
  } else {
    out += NumberText(console::NumberValue(stored));
  }
}

std::string FigureText(std::string_view stored) {
  std::string text;
  AppendFigureText(text, stored);
  return text;
}

}  // namespace stats
