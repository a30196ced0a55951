/*
 * Adds game figures to a record's total fields. Each sum is rounded and range checked, then turned
 * into text for its field, and the texts are stored only when the whole table of pairs has passed.
 */
#include "season/running_totals.h"

#include <string>
#include <vector>

#include "text/numbers.h"

namespace kit {

std::optional<int16_t> AddRounded(double total, double figure) {
  const double sum = total + figure;
  if (!console::FitsInt16(sum)) return std::nullopt;
  return console::ToInt16(sum);
}

std::optional<console::Bytes> WholeNumberText(int value, int width) {
  const console::Bytes text = console::IntegerText(value);
  if (static_cast<int>(text.size()) <= width) return text;
  const console::Bytes digits = std::to_string(value);
  // 100 in a field 3 wide: with its sign position it takes 4, so the bare digits go in. A negative
  // number cannot drop its sign and is refused.
  if (value >= 0 && static_cast<int>(digits.size()) <= width) return digits;
  return std::nullopt;
}

bool AddFiguresToTotals(FixedRecord& record, std::span<const TotalPair> pairs) {
  // Every sum is formed before any is stored, so that a refused one leaves the record as it was.
  std::vector<console::Bytes> texts;
  texts.reserve(pairs.size());
  for (const TotalPair& pair : pairs) {
    // Read before anything is stored, so a field that is one pair's total and another's figure
    // counts with its old value.
    const std::optional<int16_t> sum = AddRounded(record.Value(pair.total), record.Value(pair.figure));
    if (!sum) return false;
    std::optional<console::Bytes> text = WholeNumberText(*sum, record.Width(pair.total));
    if (!text) return false;
    texts.push_back(std::move(*text));
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) record.Set(pairs[i].total, texts[i]);
  return true;
}

}  // namespace kit
