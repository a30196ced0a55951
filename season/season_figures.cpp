/*
 * Sums a season's game records into team, batting and pitching totals, and works out the ratios
 * from those totals only when asked. FiguresOf takes the game file, then the position files, then
 * the pitcher files, each under its own OpenFile. A helper walks the records through a FigureRun
 * and adds them up, after which the matching callback of FileReaders, if set, gets the same file
 * while it is still open. Innings stay in thousandths of an out, which is why the ratios below
 * multiply by 27000 and 3000.
 */
#include "season/season_figures.h"

#include <limits>

#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/delimited_files.h"
#include "season/field_text.h"
#include "season/figure_run.h"
#include "season/innings.h"
#include "season/game_record.h"

namespace stats {

namespace {

std::string Shown(std::string_view record, const kit::FieldLayout& field) {
  return ShownText(record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width)));
}

// With no at-bats or outs so far the point is NaN rather than 0, which would read as a real
// average.
ChartValue OnChart(int64_t part, int64_t whole) {
  return whole == 0 ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(part) / static_cast<double>(whole);
}

void AddGames(SeasonFigures& figures, const RecordFile& file, bool course) {
  using namespace team;
  TeamFigures& t = figures.team;
  // OurScore to WildPitches.
  FigureRun<WildPitches - OurScore + 1> run(kGameFields, OurScore);
  auto at = [](int field) { return static_cast<std::size_t>(field - OurScore); };
  file.EachRecord([&](int, std::string_view record) {
    const auto& v = run.Read(record);
    // Both scores are rounded to whole runs before they are compared, so each game lands in
    // exactly one of won, lost and tied, in step with the runs added below.
    const int64_t ours = AddRounded(0, v[at(OurScore)].milli), theirs = AddRounded(0, v[at(TheirScore)].milli);
    ++t.games;
    if (ours > theirs) ++t.won;
    if (ours < theirs) ++t.lost;
    if (ours == theirs) ++t.tied;
    t.runsFor += ours;
    t.runsAgainst += theirs;
    t.atBats = AddRounded(t.atBats, v[at(AtBats)].milli);
    t.hits = AddRounded(t.hits, v[at(Hits)].milli);
    t.earnedRuns = AddRounded(t.earnedRuns, v[at(EarnedRunsOpp)].milli);
    t.milliOuts += InningsOf(v[at(InningsPlayed)]).milliOuts;
    if (course) figures.games.push_back({ours, theirs});
  });
}

PositionLine PositionOf(const RecordFile& file, int number, bool course) {
  using namespace player;
  PositionLine line{number, PositionNumbered(number).displayName, "", {}, {}};
  Batting& b = line.batting;
  if (course) line.averageByGame.reserve(static_cast<std::size_t>(file.CountOfKind()));
  FigureRun<PassedBalls - GameAtBats + 1> run(kPlayerFields, GameAtBats);
  file.EachRecord([&](int, std::string_view record) {
    ++b.games;
    b.AddGame(run.Read(record));
    // Taken after AddGame, so the point includes this record: 1 for 4 and then 2 for 4 give 0.25
    // and 0.375.
    if (course) line.averageByGame.push_back(OnChart(b.hits, b.atBats));
  });
  // With no latest record the player's name stays empty.
  if (const int latest = file.LatestOfKind(); latest > 0) line.player = Shown(file.Record(latest), kPlayerFields[PlayerName]);
  return line;
}

PitcherLine PitcherOf(const RecordFile& file, int number, const std::vector<console::Bytes>& names, bool course) {
  using namespace pitcher;
  PitcherLine line{number, "", {}, {}};
  Pitching& p = line.pitching;
  if (course) line.eraByGame.reserve(static_cast<std::size_t>(file.CountOfKind()));
  FigureRun<WildPitches - InningsPitched + 1> run(kPitcherFields, InningsPitched);
  auto at = [](int field) { return static_cast<std::size_t>(field - InningsPitched); };
  file.EachRecord([&](int, std::string_view record) {
    const auto& v = run.Read(record);
    ++p.games;
    p.milliOuts += InningsOf(v[at(InningsPitched)]).milliOuts;
    p.hits = AddRounded(p.hits, v[at(HitsGivenUp)].milli);
    p.walks = AddRounded(p.walks, v[at(Walks)].milli);
    p.extraBaseHits = AddRounded(p.extraBaseHits, v[at(ExtraBaseHits)].milli);
    p.earnedRuns = AddRounded(p.earnedRuns, v[at(EarnedRuns)].milli);
    p.wildPitches = AddRounded(p.wildPitches, v[at(WildPitches)].milli);
    // 27000 is 9 innings × 3 outs × 1000 thousandths. Two earned runs in 6 innings (18000
    // thousandths of an out) give 54000 / 18000 = 3.00.
    if (course) line.eraByGame.push_back(OnChart(27000 * p.earnedRuns, p.milliOuts));
  });
  // Pitchers count from 1 and names from 0; a list of names too short for this pitcher leaves the
  // name empty.
  const std::size_t slot = static_cast<std::size_t>(number - 1);
  line.name = slot < names.size() ? ShownText(names[slot]) : "";
  return line;
}

}  // namespace

Ratio TeamFigures::Average() const { return Divided(hits, atBats); }
Ratio TeamFigures::EarnedRunAverage() const { return Divided(Wide{27000} * earnedRuns, milliOuts); }

void Batting::AddGame(std::span<const FigureValue> v) {
  using namespace player;
  auto at = [](int field) { return static_cast<std::size_t>(field - GameAtBats); };
  Batting& b = *this;
  b.atBats = AddRounded(b.atBats, v[at(GameAtBats)].milli);
  b.hits = AddRounded(b.hits, v[at(HitsInGame)].milli);
  b.doubles = AddRounded(b.doubles, v[at(Doubles)].milli);
  b.triples = AddRounded(b.triples, v[at(Triples)].milli);
  b.homeRuns = AddRounded(b.homeRuns, v[at(HomeRuns)].milli);
  b.runs = AddRounded(b.runs, v[at(RunsScored)].milli);
  b.runsBattedIn = AddRounded(b.runsBattedIn, v[at(RunsBattedIn)].milli);
  b.walks = AddRounded(b.walks, v[at(WalksReceived)].milli);
  b.errors = AddRounded(b.errors, v[at(ErrorsCommitted)].milli);
}

// hits already counts each hit once, so only the bases beyond first are added. Five hits with one
// double, one triple and one home run make 5 + 1 + 2 + 3 = 11.
int64_t Batting::TotalBases() const { return hits + doubles + 2 * triples + 3 * homeRuns; }
Ratio Batting::Average() const { return Divided(hits, atBats); }
Ratio Batting::OnBase() const { return Divided(hits + walks, atBats + walks); }
Ratio Batting::Slugging() const { return Divided(TotalBases(), atBats); }
Ratio Batting::OnBasePlusSlugging() const { return Sum(OnBase(), Slugging()); }

Ratio Pitching::EarnedRunAverage() const { return Divided(Wide{27000} * earnedRuns, milliOuts); }
// 3000 is 3 outs × 1000 thousandths: 5 walks and 7 hits in 6 innings give 36000 / 18000 = 2.00.
Ratio Pitching::WalksAndHitsPerInning() const { return Divided(Wide{3000} * (walks + hits), milliOuts); }

SeasonFigures FiguresOf(Season& season, bool course, const FileReaders& also) {
  SeasonFigures figures;
  {
    // The enclosing block ends this OpenFile before the first position file is opened.
    const OpenFile open(season, season.games);
    AddGames(figures, season.games, course);
    if (also.games) also.games(season.games);
  }
  // The positions and pitchers stay empty here, so a caller that sets gamesOnly must not index
  // them.
  if (also.gamesOnly) return figures;
  for (int p = 1; p <= player::kPositionCount; ++p) {
    RecordFile& file = season.positions[static_cast<std::size_t>(p - 1)];
    const OpenFile open(season, file);
    figures.positions.push_back(PositionOf(file, p, course));
    if (also.position) also.position(p, file);
  }
  const std::vector<console::Bytes> names = ReadNameFields(season.names.bytes);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) {
    RecordFile& file = season.pitchers[static_cast<std::size_t>(p - 1)];
    const OpenFile open(season, file);
    figures.pitchers.push_back(PitcherOf(file, p, names, course));
    if (also.pitcher) also.pitcher(p, file);
  }
  return figures;
}

TeamFigures TeamFiguresOf(Season& season) {
  SeasonFigures figures;
  const OpenFile open(season, season.games);
  AddGames(figures, season.games, false);
  return figures.team;
}

}  // namespace stats
