#pragma once
// The running totals and derived figures of a player or pitcher file as the programs would have
// written them, record by record from the game figures, with the programs' own functions. A
// record whose game figures and carried totals are those of the record before it comes out as
// that one did, so it is not worked out again.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "season/fixed_record.h"

namespace stats {

// The bytes of a record the programs compute: the running totals and what is derived from them.
struct ComputedPart {
  std::size_t offset, length;
  std::string_view Of(std::string_view record) const { return record.substr(offset, length); }
};

enum class RunningFile { Position, Pitcher };

ComputedPart ComputedPartOf(RunningFile kind);

// Calls each(n, computed) for records n = 1, 2, ... of records (whole records of the kind) with
// the computed part as the programs would have written it. Returns the first record whose totals
// would not fit their fields (each is not called for it or any after it), 0 when none.
int RecomputeEach(RunningFile kind, std::string_view records,
                  const std::function<void(int n, std::string_view computed)>& each);

struct Recomputed {
  console::Bytes records;  // whole records, recomputed up to the one that failed
  int failedAt = 0;        // the first record whose totals would not fit its fields; 0: none
};

Recomputed Recompute(RunningFile kind, std::string_view records);

// The fields first to last whose values differ between two copies of one record, or whose stored
// text is not a number.
std::vector<int> DifferingFields(std::string_view stored, std::string_view expected,
                                 std::span<const kit::FieldLayout> fields, int first, int last);

}  // namespace stats
