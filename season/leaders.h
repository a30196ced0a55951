#pragma once
// The leaders of the season: the top five of each figure, more where they tie for a place.
// A ratio leader must qualify: enough plate appearances (AB + BB) or innings for the team's
// games.
#include <string>
#include <vector>

#include "season/season_summary.h"

namespace stats {

// Who may lead in a ratio: at least this many plate appearances (AB + BB) and innings per team
// game, in thousandths.
struct Qualifiers {
  int64_t plateAppearancesPerGame = 2000;
  int64_t inningsPerGame = 1000;
};

struct Leader {
  int rank;       // 1 + those ahead
  bool tied;      // another shares the place
  std::string name;
  std::string value;  // as shown
};

struct LeaderBoard {
  const char* figure;  // "AVG", ... "IP"
  bool pitching;
  bool rate;           // only the qualified take part
  std::vector<Leader> leaders;
};

// The plate appearances (AB + BB) a ratio leader needs, and the innings (in thousandths of an
// out), for the team's games.
int64_t PlateAppearancesNeeded(const SeasonSummary& season, const Qualifiers& qualifiers);
int64_t MilliOutsNeeded(const SeasonSummary& season, const Qualifiers& qualifiers);
bool Qualified(const SeasonSummary& season, const Qualifiers& qualifiers, const Batting& batting);
bool Qualified(const SeasonSummary& season, const Qualifiers& qualifiers, const Pitching& pitching);

std::vector<LeaderBoard> Leaders(const SeasonSummary& season, const Qualifiers& qualifiers);

// "1", "T2": the place, T when shared.
std::string RankText(const Leader& leader);

}  // namespace stats
