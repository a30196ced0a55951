#pragma once
// The standard season figures, summed from the game figures of the records themselves (never
// from the stored totals or ratios), and their course game by game for the charts. Counts are
// summed as the programs sum them (each sum rounded to a whole number); innings in outs.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "season/data_folder.h"
#include "season/figure_value.h"
#include "season/ratio.h"

namespace stats {

struct TeamFigures {
  int64_t games = 0, won = 0, lost = 0, tied = 0;
  int64_t runsFor = 0, runsAgainst = 0, atBats = 0, hits = 0, earnedRuns = 0;
  int64_t milliOuts = 0;  // innings played, in thousandths of an out
  Ratio Average() const;
  Ratio EarnedRunAverage() const;  // earned runs given up per nine innings: 9 × ER × 3 ÷ outs
};

struct Batting {
  int64_t games = 0;
  int64_t atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, runs = 0, runsBattedIn = 0,
          walks = 0, errors = 0;
  int64_t TotalBases() const;
  Ratio Average() const;
  Ratio OnBase() const;  // (H + BB) / (AB + BB)
  Ratio Slugging() const;
  Ratio OnBasePlusSlugging() const;  // the two added exactly, then rounded once
  // One game of a player record added in: its figures from GameAtBats to PassedBalls, as a
  // figure run of the player layout reads them (the games are counted by the caller).
  void AddGame(std::span<const FigureValue> figures);
};

struct Pitching {
  int64_t games = 0;
  int64_t milliOuts = 0;  // innings pitched, in thousandths of an out
  int64_t hits = 0, walks = 0, extraBaseHits = 0, earnedRuns = 0, wildPitches = 0;
  Ratio EarnedRunAverage() const;       // 9 × ER × 3 ÷ outs
  Ratio WalksAndHitsPerInning() const;  // (BB + H) × 3 ÷ outs
};

// A value of a chart: NaN where there is no divisor yet.
using ChartValue = double;

struct PositionLine {
  int number;
  std::string name;    // the position's name (UTF-8)
  std::string player;  // the name on its latest record
  Batting batting;
  std::vector<ChartValue> averageByGame;  // batting average through each record
};

struct PitcherLine {
  int number;
  std::string name;  // from the names file; empty when it has none
  Pitching pitching;
  std::vector<ChartValue> eraByGame;  // earned-run average through each record
};

struct GameLine {
  int64_t runsFor, runsAgainst;
};

struct SeasonFigures {
  TeamFigures team;
  std::vector<GameLine> games;          // in record order; only with the course
  std::vector<PositionLine> positions;  // all twelve
  std::vector<PitcherLine> pitchers;    // all six
};

// What else goes through each record file while it is open, so that every file is read once.
struct FileReaders {
  std::function<void(const RecordFile&)> games;
  std::function<void(int position, const RecordFile&)> position;
  std::function<void(int pitcher, const RecordFile&)> pitcher;
  bool gamesOnly = false;  // the game file alone: no positions or pitchers
};

// course: also the figures game by game, for the charts.
// Each record file is opened in turn.
SeasonFigures FiguresOf(Season& season, bool course = false, const FileReaders& also = {});

// The team's figures alone, from the game file.
TeamFigures TeamFiguresOf(Season& season);

}  // namespace stats
