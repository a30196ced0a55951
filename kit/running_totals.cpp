/*
 * Adds figures to running totals kept as text in a record, all pairs or none: the sums go into a
 * copy, which replaces the record only once each one has fitted.
 */
#include "kit/running_totals.h"

#include <string>

#include "console/numbers.h"

namespace kit {

std::optional<int16_t> AddRounded(double total, double figure) {
  const double sum = total + figure;
  if (!console::FitsInt16(sum)) return std::nullopt;
  return console::ToInt16(sum);
}

std::optional<console::Bytes> WholeNumberText(int value, int width) {
  const console::Bytes text = console::IntegerText(value);
  // When this form is too wide, bare digits are tried, so 123 still fits a width of 3; a negative
  // value gets no second try.
  if (static_cast<int>(text.size()) <= width) return text;
  const console::Bytes digits = std::to_string(value);
  if (value >= 0 && static_cast<int>(digits.size()) <= width) return digits;
  return std::nullopt;
}

bool AddFiguresToTotals(FixedRecord& record, std::span<const TotalPair> pairs) {
  FixedRecord after = record;
  for (const TotalPair& pair : pairs) {
    // Read from the copy, so a total named by two pairs gathers both figures.
    const std::optional<int16_t> sum = AddRounded(after.Value(pair.total), after.Value(pair.figure));
    if (!sum) return false;
    const std::optional<console::Bytes> text = WholeNumberText(*sum, after.Width(pair.total));
    if (!text) return false;
    after.Set(pair.total, *text);
  }
  record = after;
  return true;
}

}  // namespace kit
