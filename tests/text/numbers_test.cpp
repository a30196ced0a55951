/*
 * Pins the exact characters of the written number forms, the reading of numbers back from text,
 * rounding to sixteen bits and the small text helpers. Tables pair an input with its expected
 * result, and their loops stream the input into the failure message so that a failing row can be
 * told apart. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include "text/errors.h"
#include "text/numbers.h"

namespace {

using console::Bytes;

TEST(IntegerForms, SignPositionAndTrailingBlank) {
  const struct {
    int value;
    const char* text;
    const char* printed;
  } cases[] = {
      {0, " 0", " 0 "}, {5, " 5", " 5 "}, {7, " 7", " 7 "}, {-12, "-12", "-12 "},
      {32767, " 32767", " 32767 "}, {-32768, "-32768", "-32768 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(console::IntegerText(c.value), c.text) << c.value;
    EXPECT_EQ(console::PrintedInteger(c.value), c.printed) << c.value;
  }
}

TEST(RealForms, SevenSignificantDigitsPlainOrExponent) {
  const struct {
    float value;
    const char* digits;
  } cases[] = {
      {0.0f, "0"},
      {0.25f, ".25"},
      {-0.25f, "-.25"},
      {1.5f, "1.5"},
      {100.0f, "100"},
      {333.0f, "333"},
      {1.0f / 3.0f, ".3333333"},
      {2.0f / 3.0f, ".6666667"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001234f, ".0001234"},
      {0.00001f, ".00001"},
      {0.00001234f, "1.234E-05"},
      {1e10f, "1E+10"},
      {-1234.5f, "-1234.5"},
  };
  // The places after the point decide between the forms: .0001234 needs 7 and stays plain,
  // .00001234 needs 8 and takes an exponent, yet .00001 needs only 5.
  for (const auto& c : cases) EXPECT_EQ(console::RealDigits(c.value), c.digits) << c.value;
  EXPECT_EQ(console::PrintedReal(0.25f), " .25 ");
  EXPECT_EQ(console::PrintedReal(-1.5f), "-1.5 ");
}

TEST(RealForms, AFieldKeepsPlainDecimalBelowATenthAndTodaysCharactersFromATenthUp) {
  const struct {
    float value;
    const char* field;
  } cases[] = {
      {1.0f / 30.0f, " .03"},     // RealDigits: 3.333333E-02
      {0.0999f, " .09"},          // RealDigits: .0999
      {0.09876543f, " .09"},      // RealDigits: 9.876543E-02
      {0.09999999f, " .09"},      // the float just below .1
      {0.1f, " .1"},
      {0.1010101f, " .10"},
      {1.0f / 3.0f, " .33"},
      {1.25f, " 1.2"},
      {1.0f, " 1"},
      {999.0f, " 999"},
      {12345678.0f, " 1.2"},      // exponent form from 10 million up, as RealDigits
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {-1.0f / 30.0f, "-.03"},
      {-0.0101f, "-.01"},
      {-0.5f, "-.5"},
      {0.001f, " .00"},           // too small for the field: its places are all zeros
      {1e-30f, " .00"},
  };
  // The sign position counts towards the width of 4, and the text is cut, not rounded: .0999 gives
  // " .09" and 1.25 gives " 1.2".
  for (const auto& c : cases) EXPECT_EQ(console::RealFieldText(c.value, 4), c.field) << c.value;
  // Wider fields take more places, never an exponent, below .1.
  EXPECT_EQ(console::RealFieldText(1.0f / 30.0f, 12), " .03333334");
  EXPECT_EQ(console::RealFieldText(1.234e-5f, 12), " .00001234");
  EXPECT_EQ(console::RealFieldText(1.234e-9f, 20), " .000000001234");
  // From .1 up the characters are those of the written form without its trailing blank.
  for (float v : {0.1f, 0.25f, 1.0f / 3.0f, 2.0f / 3.0f, 1.5f, 100.0f, 1234567.0f, 12345678.0f, 1e10f, -0.25f, -1234.5f}) {
    const Bytes printed = console::PrintedReal(v);
    // Width 20 exceeds each of these forms, so nothing is cut and only the trailing blank differs.
    EXPECT_EQ(console::RealFieldText(v, 20), printed.substr(0, printed.size() - 1)) << v;
  }
}

TEST(NumberValue, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"  12 ", 12},   {"1 2", 12},       {"abc", 0},   {"", 0},     {"3x", 3},
      {"x3", 0},       {"7-2", 7},        {"-5", -5},   {"+4", 4},   {"2.5", 2.5},
      {".5", 0.5},     {"1E3", 1000},     {"1d2", 100}, {"1e", 1},   {"1e+", 1},
      {"\t1\r\n2", 12}, {"- 3", -3},      {"1.2.3", 1.2}, {"-", 0},  {"1E-2", 0.01},
      {"+-5", 0},      {"5.", 5},         {"e5", 0},    {"-0", 0},   {"12345678901234567890", 12345678901234567890.0},
  };
  // Reading stops at the first character that cannot continue the number: "7-2" gives 7, while
  // "+-5" stops before any digit and gives 0. The twenty-digit row passes the 15-digit limit of
  // the exact sum and so reaches strtod.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(console::NumberValue(c.text), c.value) << c.text;
  // Built by count, since a literal would end at its first zero byte.
  const Bytes zeros(4, '\0');
  EXPECT_EQ(console::NumberValue(zeros), 0);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in;
    int out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
  // An exact half is halved, rounded and doubled: 2.5 becomes 1.25, then 1, then 2, while 3.5
  // becomes 1.75, then 2, then 4.
  for (const auto& c : cases) EXPECT_EQ(console::ToInt16(c.in), c.out) << c.in;
}

TEST(Rounding, OutsideSixteenBitsIsOverflow) {
  // The range is checked after rounding, so -32768.5 still fits as -32768, but 32767.5 goes to the
  // even 32768 and overflows.
  EXPECT_EQ(console::ToInt16(32767.4), 32767);
  EXPECT_EQ(console::ToInt16(-32768.5), -32768);
  for (double v : {32767.5, -32768.6, 1e9}) {
    try {
      console::ToInt16(v);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << v;
    } catch (const console::BasicError& e) {
      EXPECT_EQ(e.number, console::kOverflow);
    }
  }
}

TEST(TextHelpers, UpperTrimFixed) {
  EXPECT_EQ(console::Upper("ab1z{é"), "AB1Z{é");
  // The explicit lengths keep the zero byte in both strings; trimming stops there, so the blank
  // before it stays.
  EXPECT_EQ(console::TrimRight(Bytes("a \0  ", 5)), Bytes("a \0", 3));
  EXPECT_EQ(console::TrimRight("a\t "), "a\t");
  EXPECT_EQ(console::FixedText("abcdef", 4), "abcd");
  EXPECT_EQ(console::FixedText("ab", 4), "ab  ");
}

}  // namespace
