/*
 * Turns the records of a season into the figures that the reports and charts show. FiguresOf walks
 * the game records, then each position's file, then each pitcher's, and adds one record at a time
 * into running sums. For positions and pitchers the ratio reached after each record is kept as
 * well, which gives the course of the season. Ratios are worked out from the sums when asked for
 * and stay empty where the divisor is 0; the formatting functions at the end turn an empty one
 * into a dash.
 */
#include "stats/season_figures.h"

#include <fmt/format.h>

#include "console/numbers.h"
#include "pitcher/pitcher_record.h"
#include "player/player_record.h"
#include "stats/delimited_files.h"
#include "stats/field_text.h"
#include "team/game_record.h"

namespace stats {

namespace {

// Only the divisor decides: 0 hits in 10 at-bats is a ratio of 0, while 0 in 0 is none. The exact
// comparison holds because the sums passed in are whole numbers.
Ratio Divided(double part, double whole) {
  if (whole == 0) return std::nullopt;
  return part / whole;
}

// A figure added into a sum as the programs add it: rounded to a whole number at each step.
void Add(double& sum, std::string_view record, const kit::FieldLayout& field) {
  // The rounding applies to the new sum, not to the figure, so a fraction depends on what came
  // before: 2 plus 0.5 gives 2, but 3 plus 0.5 gives 4.
  sum = console::RoundHalfEven(
      sum + console::NumberValue(record.substr(static_cast<std::size_t>(field.offset),
                                               static_cast<std::size_t>(field.width))));
}

std::string Shown(std::string_view record, const kit::FieldLayout& field) {
  return ShownText(record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width)));
}

void AddGame(SeasonFigures& figures, std::string_view record) {
  using namespace team;
  TeamFigures& t = figures.team;
  // Both scores go through Add from 0, so they are rounded before they are compared: 3.4 against 3
  // counts as a tie.
  double ours = 0, theirs = 0;
  Add(ours, record, kGameFields[OurScore]);
  Add(theirs, record, kGameFields[TheirScore]);
  ++t.games;
  if (ours > theirs) ++t.won;
  if (ours < theirs) ++t.lost;
  if (ours == theirs) ++t.tied;
  t.runsFor = console::RoundHalfEven(t.runsFor + ours);
  t.runsAgainst = console::RoundHalfEven(t.runsAgainst + theirs);
  Add(t.atBats, record, kGameFields[AtBats]);
  Add(t.hits, record, kGameFields[Hits]);
  Add(t.innings, record, kGameFields[InningsPlayed]);
  Add(t.earnedRuns, record, kGameFields[EarnedRunsOpp]);
  figures.games.push_back({Shown(record, kGameFields[KeyName]), ours, theirs});
}

PositionLine PositionOf(const RecordFile& file, int number) {
  using namespace player;
  PositionLine line{number, PositionNumbered(number).displayName, "", {}, {}};
  Batting& b = line.batting;
  // Records are numbered from 1. An empty file leaves every sum at 0, the player's name empty and
  // the course without entries.
  for (int n = 1; n <= file.Count(); ++n) {
    const std::string_view record = file.Record(n);
    ++b.games;
    Add(b.atBats, record, kPlayerFields[GameAtBats]);
    Add(b.hits, record, kPlayerFields[HitsInGame]);
    Add(b.doubles, record, kPlayerFields[Doubles]);
    Add(b.triples, record, kPlayerFields[Triples]);
    Add(b.homeRuns, record, kPlayerFields[HomeRuns]);
    Add(b.runs, record, kPlayerFields[RunsScored]);
    Add(b.runsBattedIn, record, kPlayerFields[RunsBattedIn]);
    Add(b.walks, record, kPlayerFields[WalksReceived]);
    Add(b.errors, record, kPlayerFields[ErrorsCommitted]);
    // Taken after this record's figures are in: 1 for 4 and then 2 for 4 gives 0.25 and 0.375. A
    // record before the first at-bat still adds an empty entry, so entry i stays with record i +
    // 1.
    line.averageByGame.push_back(b.Average());
    // Overwritten on each pass, so the last record's name remains.
    line.player = Shown(record, kPlayerFields[PlayerName]);
  }
  return line;
}

PitcherLine PitcherOf(const RecordFile& file, int number, const std::vector<console::Bytes>& names) {
  using namespace pitcher;
  PitcherLine line{number, "", {}, {}};
  Pitching& p = line.pitching;
  std::string recorded;
  for (int n = 1; n <= file.Count(); ++n) {
    const std::string_view record = file.Record(n);
    ++p.games;
    Add(p.innings, record, kPitcherFields[InningsPitched]);
    Add(p.hits, record, kPitcherFields[HitsGivenUp]);
    Add(p.walks, record, kPitcherFields[Walks]);
    Add(p.extraBaseHits, record, kPitcherFields[ExtraBaseHits]);
    Add(p.earnedRuns, record, kPitcherFields[EarnedRuns]);
    Add(p.wildPitches, record, kPitcherFields[WildPitches]);
    line.eraByGame.push_back(p.EarnedRunAverage());
    recorded = Shown(record, kPitcherFields[PitcherName]);
  }
  // Pitchers count from 1 and names from 0. A list too short for this pitcher gives an empty name,
  // which then falls back to the recorded one.
  const std::size_t slot = static_cast<std::size_t>(number - 1);
  line.name = slot < names.size() ? ShownText(names[slot]) : "";
  if (line.name.empty()) line.name = recorded;
  return line;
}

}  // namespace

Ratio TeamFigures::Average() const { return Divided(hits, atBats); }
// 2 earned runs in 7 innings give 18 / 7, shown as 2.57.
Ratio TeamFigures::EarnedRunAverage() const { return Divided(9 * earnedRuns, innings); }

// Hits already count every extra-base hit once, so only the further bases are added: 5 hits with
// one double, one triple and one home run make 5 + 1 + 2 + 3 = 11.
double Batting::TotalBases() const { return hits + doubles + 2 * triples + 3 * homeRuns; }
Ratio Batting::Average() const { return Divided(hits, atBats); }
Ratio Batting::OnBase() const { return Divided(hits + walks, atBats + walks); }
Ratio Batting::Slugging() const { return Divided(TotalBases(), atBats); }
Ratio Batting::OnBasePlusSlugging() const {
  const Ratio onBase = OnBase(), slugging = Slugging();
  // A batter with walks but no at-bats has an on-base figure and no slugging, hence no sum.
  if (!onBase || !slugging) return std::nullopt;
  return *onBase + *slugging;
}

Ratio Pitching::EarnedRunAverage() const { return Divided(9 * earnedRuns, innings); }
Ratio Pitching::WalksAndHitsPerInning() const { return Divided(walks + hits, innings); }

SeasonFigures FiguresOf(const Season& season) {
  SeasonFigures figures;
  for (int n = 1; n <= season.games.Count(); ++n) AddGame(figures, season.games.Record(n));
  for (int p = 1; p <= player::kPositionCount; ++p)
    figures.positions.push_back(PositionOf(season.positions[static_cast<std::size_t>(p - 1)], p));
  const std::vector<console::Bytes> names = ReadNameFields(season.names.bytes);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p)
    figures.pitchers.push_back(PitcherOf(season.pitchers[static_cast<std::size_t>(p - 1)], p, names));
  return figures;
}

std::string ThreeDecimals(const Ratio& ratio) {
  if (!ratio) return "-";
  // Rounded to text before the leading zero is looked for, so 0.9996 becomes 1.000 and keeps its
  // digit, while 0.3 becomes .300 and -0.25 becomes -.250.
  std::string text = fmt::format("{:.3f}", *ratio);
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

std::string TwoDecimals(const Ratio& ratio) { return ratio ? fmt::format("{:.2f}", *ratio) : "-"; }

}  // namespace stats
