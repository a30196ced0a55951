#pragma once
// What a killed run left in a data folder: the temporaries of the season's files (a rewrite of
// the programs' or a repair of dralstat's, its before-repair copy included), removed for every
// file no program holds.
#include <string>
#include <vector>

namespace stats {

// Every file of a season folder by the name the programs give it.
std::vector<std::string> SeasonFileNames();

// A journal of a change of the season's files that cannot be used is kept aside: what to tell
// the user then, or "".
std::string RemoveLeftoverTemporaries(const std::string& folder);

}  // namespace stats
