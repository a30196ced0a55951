#pragma once
// The season gone through once, file by file, for everything the report's sections, the page
// and the calendar show: the standard figures, the team's games, the players by name (a name
// in the records, matched ignoring letter case and repeated blanks, across every position),
// the pitchers by the names file, and the lines of each game's box score.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "season/data_folder.h"
#include "season/season_figures.h"

namespace stats {

// A game number as it is looked for: the shown text upper-cased, without blanks around it
// ("7", "12A").
std::string GameKey(std::string_view shown);
// The stored game number of a record as a number that the game, player and pitcher records of
// one game share: its first three bytes upper-cased, zero bytes as blanks; 0 for a number that
// is blank or longer than three characters (the player and pitcher files hold three).
uint32_t GameCode(std::string_view stored);

// One game of the game file.
struct GameEntry {
  int record;            // its record number, from 1
  std::string number;    // the game number as shown (UTF-8)
  std::string key;       // GameKey of it
  uint32_t code;         // GameCode of it
  std::string date, opponent, nextDate, nextOpponent;  // as shown (UTF-8)
  int64_t value;         // the game number as a number (the place on a chart); 0 when none
  // The game's figures as counts (innings in thousandths of an out).
  int64_t ours, theirs, milliOuts, atBats, doubles, triples, homeRuns, hits, runsBattedIn, walks,
      errors, passedBalls, hitsGivenUp, earnedRunsOpp, wildPitches;
  bool marked;           // marked for deletion
  char Outcome() const { return ours > theirs ? 'W' : ours < theirs ? 'L' : 'T'; }
};

// A player's figures at one point of the season, for the charts: through the game numbered
// gameValue.
struct CoursePoint {
  int64_t gameValue;
  int64_t part, whole;  // what the ratio is made of through that game (hits and at-bats, ...)
};

struct PlayerTotals {
  std::string name;  // as first found (UTF-8, repeated blanks as one)
  std::string key;   // what it is matched by
  Batting batting;   // games: the distinct game numbers of the player
  uint16_t positions = 0;             // bit n - 1: played position n
  // The game numbers of the player's records made of digits and blanks (most are), each one
  // once; others are counted elsewhere.
  std::vector<bool> numbered;
  std::vector<CoursePoint> course;    // batting average by game, with the course
};

// A player's line of one game: the figures of one record.
struct BoxBatting {
  uint32_t player;  // index into SeasonSummary::players
  uint8_t position;
  std::array<int32_t, 10> figures;  // AB, H, 2B, 3B, HR, R, RBI, BB, E, PB
};

struct BoxPitching {
  uint8_t pitcher;  // 1 to 6
  std::array<int32_t, 6> figures;  // milli-outs, H, BB, XBH, ER, WP
};

struct BoxLines {
  std::vector<BoxBatting> batting;
  std::vector<BoxPitching> pitching;
};

struct SummaryParts {
  bool games = false;    // the game entries
  bool files = true;     // false: the game file alone (no positions or pitchers in the figures)
  bool players = false;  // the players by name
  bool course = false;   // the courses game by game, for the charts
  bool box = false;      // the box-score lines of every game
  std::optional<uint32_t> boxOf;  // or of the game of this GameCode only
};

struct SeasonSummary {
  SeasonFigures figures;
  std::vector<GameEntry> games;        // in record order
  std::vector<PlayerTotals> players;   // sorted by name
  std::array<std::vector<CoursePoint>, 6> pitcherCourse;  // ERA: 27000 × ER over milli-outs
  // The lines of a game's box score; none when no player or pitcher record names it.
  const BoxLines* BoxOf(const GameEntry& game) const;
  // The lines of the game of a GameCode, made when first asked for.
  BoxLines& BoxFor(uint32_t code);
  template <class Each>
  void EachBox(Each each) {
    for (BoxLines& lines : numberedBox_) each(lines);
    for (auto& [code, lines] : otherBox_) each(lines);
  }

  // The record order of the games in the order they were played: by game number read as a
  // number, then those whose number is not a number in text order; equal ones in record order.
  std::vector<std::size_t> PlayedOrder() const;

 private:
  // By GameCode: those of digits and blanks (most) in a table of their own, the rest by a map.
  std::vector<BoxLines> numberedBox_;
  std::unordered_map<uint32_t, BoxLines> otherBox_;
};

// Each record file is opened once.
SeasonSummary Summarize(Season& season, const SummaryParts& parts);

// The pitcher as the report names it: "1 Smith" by the names file, "Pitcher 3" without a name.
std::string PitcherLabel(const PitcherLine& line);

// The short form of a position: P, C, 1B, ... U3.
const char* PositionAbbreviation(int position);
// The positions of a mask, in position order: "C/1B".
std::string PositionsPlayed(uint16_t mask);

}  // namespace stats
