#pragma once
// The team's games one line each in the order played, with the running won-lost record, and the box
// score of one game: the team's line, the lines of the players and pitchers of that game
// number, and the next game.
#include <string>
#include <string_view>
#include <vector>

#include "dralstat/report_sections.h"
#include "season/running_record.h"

namespace stats {

// "5-3".
std::string ScoreText(const GameEntry& game);

// Game, Date, Opponent, Score, W/L/T, IP, H, R, E, Record: a row per game in the order played.
TableSource GameLogTable(const SeasonSummary& season, const std::vector<std::size_t>& order,
                         const std::vector<std::string>& records);

void GameLogLines(const SeasonSummary& season, const ReportOptions& options, std::size_t width, const LineSink& sink);

// The tables of a game's box score: the team, its batters (by name and position) and its
// pitchers; the last two without rows when no record names the game.
TableSource BoxTeamTable(const GameEntry& game);
TableSource BoxBattingTable(const SeasonSummary& season, const GameEntry& game);
TableSource BoxPitchingTable(const SeasonSummary& season, const GameEntry& game);
// "Game 1, 04/01/24, vs Hawks: won 5-3".
std::string BoxHeading(const GameEntry& game);
// "Next game: 04/08/24 vs Owls"; empty when none is recorded.
std::string NextGameText(const GameEntry& game);

// The box score of every game numbered so (in record order); false when there is none. The
// season needs the games and the box lines of that game.
bool BoxScoreLines(const SeasonSummary& season, std::string_view number, std::size_t width, const LineSink& sink);

}  // namespace stats
