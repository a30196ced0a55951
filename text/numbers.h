#pragma once
// Number forms shared by the screen, the printer and text files, and the conversions back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/text.h"

namespace console {

// Sign position and digits: " 5", "-12", " 0".
Bytes IntegerText(int value);
// IntegerText followed by the one trailing blank every written number carries.
Bytes PrintedInteger(int value);
// A single-precision real in the written form without sign position or trailing blank:
// "0", ".25", "-1.5", "1.234568E+08".
Bytes RealDigits(float value);
// The written form of a real: sign position, RealDigits, trailing blank.
Bytes PrintedReal(float value);
// A real as a fixed-width field of a record holds it: the sign position and RealDigits, cut to
// width characters, except that a value below .1 is given in plain decimal even where RealDigits
// would turn to an exponent, so that the cut keeps its leading places (.0333333 gives " .03",
// -.0101 "-.01", .001 " .00"). From .1 up, and for 0, the characters of RealDigits.
Bytes RealFieldText(float value, std::size_t width);

// The number the text begins with; blanks, tabs, CR and LF inside it are ignored; 0 when none.
double NumberValue(std::string_view text);

// Nearest integer, a half going to the even neighbour.
double RoundHalfEven(double value);
// RoundHalfEven into a signed 16-bit integer; outside its range raises error 6.
int16_t ToInt16(double value);
bool FitsInt16(double value);

}  // namespace console
