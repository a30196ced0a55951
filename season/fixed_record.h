#pragma once
// A fixed-length record of text fields, described by a layout table, and the one buffer a
// program reads every record into and writes every record from.
#include <span>
#include <string_view>

#include "text/text.h"

namespace kit {

struct FieldLayout {
  int offset;
  int width;
  const char* name;  // the field's name in exports and messages
};

// True when the fields follow one another from offset 0 with no gap or overlap and end exactly
// at the record length; layouts check themselves with it in a static_assert, so a typo in an
// offset cannot silently shift a file.
template <std::size_t N>
constexpr bool IsContiguous(const FieldLayout (&fields)[N], int recordLength) {
  int next = 0;
  for (const FieldLayout& f : fields) {
    if (f.offset != next || f.width <= 0) return false;
    next += f.width;
  }
  return next == recordLength;
}

struct RecordLayout {
  int length;
  std::span<const FieldLayout> fields;
};

class FixedRecord {
 public:
  // A new buffer holds zero bytes everywhere; they are not blanks.
  explicit FixedRecord(const RecordLayout& layout)
      : bytes(static_cast<std::size_t>(layout.length), '\0'), layout_(&layout) {}

  const RecordLayout& Layout() const { return *layout_; }
  const FieldLayout& Field(int field) const { return layout_->fields[static_cast<std::size_t>(field)]; }
  int Width(int field) const { return Field(field).width; }

  // The field's stored text, full width.
  console::Bytes Get(int field) const;
  // The same, without a copy; valid until the buffer changes.
  std::string_view View(int field) const {
    const FieldLayout& f = Field(field);
    return std::string_view(bytes).substr(static_cast<std::size_t>(f.offset),
                                          static_cast<std::size_t>(f.width));
  }
  // The field for editing: trailing blanks removed.
  console::Bytes Trimmed(int field) const;
  // Stores text left-justified, cut or blank-filled to the field width.
  void Set(int field, std::string_view text);
  // The figure's value: the number its text begins with (NumberValue), 0 when there is none.
  double Value(int field) const;
  // Blanks the fields first to last, both included.
  void Clear(int first, int last);

  console::Bytes bytes;

 private:
  const RecordLayout* layout_;
};

}  // namespace kit
