#pragma once
// The values of a run of adjacent figure fields of a record, read once for as long as the
// records that follow hold the same bytes there (as long files do, game after game of blank
// figures or of one player's name).
#include <array>
#include <span>
#include <string_view>

#include "season/fixed_record.h"
#include "season/figure_value.h"
#include "season/same_bytes.h"

namespace stats {

template <std::size_t N>
class FigureRun {
 public:
  // The fields first to first + N - 1 of the layout.
  FigureRun(std::span<const kit::FieldLayout> fields, int first) : fields_(fields.subspan(static_cast<std::size_t>(first), N)) {
    from_ = static_cast<std::size_t>(fields_.front().offset);
    length_ = static_cast<std::size_t>(fields_.back().offset + fields_.back().width) - from_;
  }
  // The values of the record's fields; valid until the next call.
  const std::array<FigureValue, N>& Read(std::string_view record) {
    const std::string_view now = record.substr(from_, length_);
    changed_ = !read_ || !SameBytes(now, bytes_);
    if (changed_) {
      bytes_ = now;
      read_ = true;
      for (std::size_t i = 0; i < N; ++i)
        values_[i] = ReadFigure(record.substr(static_cast<std::size_t>(fields_[i].offset),
                                              static_cast<std::size_t>(fields_[i].width)));
    }
    return values_;
  }
  // False when the last Read found the bytes of the one before.
  bool Changed() const { return changed_; }
 private:
  std::span<const kit::FieldLayout> fields_;
  std::size_t from_, length_;
  bool read_ = false, changed_ = true;
  std::string_view bytes_;
  std::array<FigureValue, N> values_{};
};

}  // namespace stats
