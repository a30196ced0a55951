#pragma once
// The standard season figures, summed from the game figures of the records themselves (never
// from the stored totals or ratios), and their course game by game for the charts.
#include <optional>
#include <string>
#include <vector>

#include "stats/data_folder.h"

namespace stats {

// A ratio, or none when its divisor is 0.
using Ratio = std::optional<double>;

struct TeamFigures {
  int games = 0, won = 0, lost = 0, tied = 0;
  double runsFor = 0, runsAgainst = 0, atBats = 0, hits = 0, innings = 0, earnedRuns = 0;
  Ratio Average() const;
  Ratio EarnedRunAverage() const;  // earned runs given up per nine innings
};

struct Batting {
  int games = 0;
  double atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, runs = 0, runsBattedIn = 0,
         walks = 0, errors = 0;
  double TotalBases() const;
  Ratio Average() const;
  Ratio OnBase() const;  // (H + BB) / (AB + BB)
  Ratio Slugging() const;
  Ratio OnBasePlusSlugging() const;
};

struct Pitching {
  int games = 0;
  double innings = 0, hits = 0, walks = 0, extraBaseHits = 0, earnedRuns = 0, wildPitches = 0;
  Ratio EarnedRunAverage() const;
  Ratio WalksAndHitsPerInning() const;
};

struct PositionLine {
  int number;
  std::string name;    // the position's name (UTF-8)
  std::string player;  // the name on its latest record
  Batting batting;
  std::vector<Ratio> averageByGame;  // batting average through each record
};

struct PitcherLine {
  int number;
  std::string name;  // from the names file, else the name on its latest record
  Pitching pitching;
  std::vector<Ratio> eraByGame;  // earned-run average through each record
};

struct GameLine {
  std::string key;  // the game number as shown
  double runsFor, runsAgainst;
};

struct SeasonFigures {
  TeamFigures team;
  std::vector<GameLine> games;  // in record order
  std::vector<PositionLine> positions;  // all twelve
  std::vector<PitcherLine> pitchers;    // all six
};

SeasonFigures FiguresOf(const Season& season);

// ".300", "1.000"; "-" without a divisor.
std::string ThreeDecimals(const Ratio& ratio);
// "2.57", "0.75"; "-" without a divisor.
std::string TwoDecimals(const Ratio& ratio);

}  // namespace stats
