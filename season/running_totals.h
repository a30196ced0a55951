#pragma once
// Running totals: game figures added into totals, pair by pair, with the rounding and range
// rules of the number forms (nearest whole number, halves to even, signed 16-bit).
#include <cstdint>
#include <optional>
#include <span>

#include "season/fixed_record.h"

namespace kit {

// total + figure rounded to the nearest whole number; nullopt outside the signed 16-bit range.
std::optional<int16_t> AddRounded(double total, double figure);

// The stored text of a whole number in a field of that width: the sign position and digits
// (" 7", "-12"); digits alone where only they fit ("100" in 3); nullopt where it cannot fit.
std::optional<console::Bytes> WholeNumberText(int value, int width);

struct TotalPair {
  int total;   // field of the record
  int figure;  // field of the record
};

// Each total field becomes its value plus its figure's, in table order, stored with
// WholeNumberText. False, and the record untouched, when any sum would not fit its field.
bool AddFiguresToTotals(FixedRecord& record, std::span<const TotalPair> pairs);

}  // namespace kit
