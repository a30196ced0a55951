/*
 * Turns a field number into its byte range through the layout, then reads or overwrites only that
 * range of the buffer.
 */
#include "season/fixed_record.h"

#include <algorithm>

#include "text/numbers.h"

namespace kit {

using console::Bytes;

Bytes FixedRecord::Get(int field) const {
  const FieldLayout& f = Field(field);
  return bytes.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width));
}

Bytes FixedRecord::Trimmed(int field) const { return console::TrimRight(Get(field)); }

// At width 4, "12" gains two blanks and "12345" is cut to "1234", so neighbouring fields stay
// intact.
void FixedRecord::Set(int field, std::string_view text) {
  const FieldLayout& f = Field(field);
  const std::size_t width = static_cast<std::size_t>(f.width);
  const std::size_t kept = std::min(text.size(), width);
  char* at = bytes.data() + f.offset;
  std::copy_n(text.data(), kept, at);
  std::fill(at + kept, at + width, ' ');
}

double FixedRecord::Value(int field) const { return console::NumberValue(Get(field)); }

// Empty text makes Set blank the whole width; nothing changes when first exceeds last.
void FixedRecord::Clear(int first, int last) {
  for (int field = first; field <= last; ++field) Set(field, "");
}

}  // namespace kit
