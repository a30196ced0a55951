#pragma once
// The running totals and derived figures of a player or pitcher file as the programs would have
// written them, record by record from the game figures, with the programs' own functions.
#include <span>
#include <string_view>
#include <vector>

#include "console/text.h"
#include "kit/fixed_record.h"

namespace stats {

struct Recomputed {
  console::Bytes records;  // whole records, recomputed up to the one that failed
  int failedAt = 0;        // the first record whose totals would not fit its fields; 0: none
};

// records: whole records of a position file.
Recomputed RecomputePlayerRecords(const console::Bytes& records);
// records: whole records of a pitcher file.
Recomputed RecomputePitcherRecords(const console::Bytes& records);

// The fields whose values differ between two copies of one record.
std::vector<int> DifferingFields(std::string_view stored, std::string_view expected,
                                 std::span<const kit::FieldLayout> fields, int first, int last);

}  // namespace stats
