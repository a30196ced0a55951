#pragma once
// How long each file of a season can be, from what its writers can write: a record file at most
// 32767 records of its length (the programs count records in 16 bits), the team totals 18 lines
// of the longest numbers and date, the pitchers' names six of the longest answers a prompt
// takes, the post's journal every record a post or an import can journal with the totals. A
// restore takes no file longer than its kind can be.
#include <cstdint>
#include <string>

namespace stats {

// The most bytes the season file of that name (the programs' spelling) can hold; 0 for a name
// that is no season file.
int64_t LongestSeasonFile(const std::string& name);

}  // namespace stats
