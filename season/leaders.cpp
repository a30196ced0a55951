/*
 * Picks the leaders in each batting and pitching figure. Leaders gathers candidates per figure,
 * drops those who do not qualify for a ratio or have nothing to count, and hands the rest to
 * Ranked, which sorts them and gives out the places. Each candidate carries an integer order
 * beside its text; for ratios it is rounded to the decimals shown, so that two who show the same
 * value also tie.
 */
#include "season/leaders.h"

#include <fmt/format.h>

#include <algorithm>

#include "season/figure_value.h"
#include "season/innings.h"

namespace stats {

namespace {

constexpr int kPlaces = 5;

// The ratio in units of its last place shown, rounded half up as it is shown.
Wide Units(const Ratio& ratio, int places) {
  Wide scale = 1;
  for (int p = 0; p < places; ++p) scale *= 10;
  const bool negative = (ratio.part < 0) != (ratio.whole < 0);
  const Wide part = ratio.part < 0 ? -ratio.part : ratio.part, whole = ratio.whole < 0 ? -ratio.whole : ratio.whole;
  // Adding half the divisor before the division rounds a half up: 5/16 at three places is (2 × 5 ×
  // 1000 + 16) / 32 = 313. The divisor must not be zero, so callers rule that out first.
  const Wide units = (2 * part * scale + whole) / (2 * whole);
  return negative ? -units : units;
}

struct Candidate {
  std::string name;
  Wide order;  // larger leads
  std::string value;
};

// The top places of the candidates, those tied for the last of them included.
std::vector<Leader> Ranked(std::vector<Candidate> candidates) {
  // The stable sort leaves tied candidates in the order they were gathered.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.order > b.order; });
  std::vector<Leader> leaders;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // The place is that of the first candidate with the same order, so orders 9, 7, 7, 5 get
    // places 1, 2, 2, 4.
    std::size_t first = i;
    while (first > 0 && candidates[first - 1].order == candidates[i].order) --first;
    const int rank = static_cast<int>(first) + 1;
    // Places never fall along the sorted list, so the first past the limit ends it. A sixth
    // candidate tied with the fifth still has place 5 and stays.
    if (rank > kPlaces) break;
    const bool tied = first != i || (i + 1 < candidates.size() && candidates[i + 1].order == candidates[i].order);
    leaders.push_back({rank, tied, candidates[i].name, candidates[i].value});
  }
  return leaders;
}

// The rate flag tells which of the two functions is set; the other is null and must not be called.
struct BattingFigure {
  const char* name;
  bool rate;
  Ratio (*ratio)(const Batting&);
  int64_t (*count)(const Batting&);
};

const BattingFigure kBattingFigures[] = {
    {"AVG", true, [](const Batting& b) { return b.Average(); }, nullptr},
    {"OBP", true, [](const Batting& b) { return b.OnBase(); }, nullptr},
    {"SLG", true, [](const Batting& b) { return b.Slugging(); }, nullptr},
    {"OPS", true, [](const Batting& b) { return b.OnBasePlusSlugging(); }, nullptr},
    {"H", false, nullptr, [](const Batting& b) { return b.hits; }},
    {"HR", false, nullptr, [](const Batting& b) { return b.homeRuns; }},
    {"RBI", false, nullptr, [](const Batting& b) { return b.runsBattedIn; }},
    {"BB", false, nullptr, [](const Batting& b) { return b.walks; }},
};


}  // namespace

int64_t PlateAppearancesNeeded(const SeasonSummary& season, const Qualifiers& q) {
  // PA ≥ per-game × games, the per-game figure in thousandths: rounded up to a whole PA.
  const int64_t milli = q.plateAppearancesPerGame * season.figures.team.games;
  // At 2500 thousandths a game, 3 games give 7500, and (7500 + 999) / 1000 asks for 8 plate
  // appearances.
  return (milli + 999) / 1000;
}

int64_t MilliOutsNeeded(const SeasonSummary& season, const Qualifiers& q) {
  // Three outs make an inning: 1000 thousandths a game over 10 games comes to 30000, which is 30
  // outs.
  return 3 * q.inningsPerGame * season.figures.team.games;
}

bool Qualified(const SeasonSummary& season, const Qualifiers& q, const Batting& b) {
  return b.atBats + b.walks >= PlateAppearancesNeeded(season, q);
}

bool Qualified(const SeasonSummary& season, const Qualifiers& q, const Pitching& p) {
  // With no team games the need is 0, and the first test still turns away a pitcher without outs.
  // Leaders relies on it, since it passes the pitching ratios to Units with no Defined() test of
  // its own.
  return p.milliOuts > 0 && p.milliOuts >= MilliOutsNeeded(season, q);
}

std::vector<LeaderBoard> Leaders(const SeasonSummary& season, const Qualifiers& qualifiers) {
  std::vector<LeaderBoard> boards;
  for (const BattingFigure& figure : kBattingFigures) {
    std::vector<Candidate> candidates;
    for (const PlayerTotals& player : season.players) {
      const Batting& b = player.batting;
      if (figure.rate) {
        const Ratio ratio = figure.ratio(b);
        if (!ratio.Defined() || !Qualified(season, qualifiers, b)) continue;
        candidates.push_back({player.name, Units(ratio, 3), ThreeDecimals(ratio)});
      } else {
        const int64_t n = figure.count(b);
        if (n <= 0) continue;
        candidates.push_back({player.name, n, fmt::format("{}", n)});
      }
    }
    boards.push_back({figure.name, false, figure.rate, Ranked(std::move(candidates))});
  }
  std::vector<Candidate> era, whip, innings;
  for (const PitcherLine& line : season.figures.pitchers) {
    const Pitching& p = line.pitching;
    if (p.games == 0) continue;
    const std::string name = PitcherLabel(line);
    // Ranked puts the larger order first, so the units are negated: 2.50 becomes -250 and goes
    // ahead of 3.10 at -310.
    if (Qualified(season, qualifiers, p)) {
      // The lower leads.
      era.push_back({name, -Units(p.EarnedRunAverage(), 2), TwoDecimals(p.EarnedRunAverage())});
      whip.push_back({name, -Units(p.WalksAndHitsPerInning(), 2), TwoDecimals(p.WalksAndHitsPerInning())});
    }
    // Innings are ordered by outs rounded to whole ones, so 19700 and 20400 thousandths both count
    // as 20 and tie.
    if (p.milliOuts > 0) innings.push_back({name, (p.milliOuts + 500) / 1000, InningsText(p.milliOuts)});
  }
  boards.push_back({"ERA", true, true, Ranked(std::move(era))});
  boards.push_back({"WHIP", true, true, Ranked(std::move(whip))});
  boards.push_back({"IP", true, false, Ranked(std::move(innings))});
  return boards;
}

std::string RankText(const Leader& leader) { return fmt::format("{}{}", leader.tied ? "T" : "", leader.rank); }

}  // namespace stats
