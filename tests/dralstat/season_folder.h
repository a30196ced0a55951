#pragma once
// Data folders for the tool's tests, written as the programs write them: records from the
// layouts with the programs' running totals, the totals and names files by their writers.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "text/text.h"
#include "support/temp_folder.h"
#include "season/team_totals.h"

namespace stats_testing {

// Fields of one record: {field, text}; the others stay blank.
using Fields = std::initializer_list<std::pair<int, const char*>>;

console::Bytes GameRecords(std::vector<Fields> games);
// Each game's totals carried from the one before and brought up to date as the programs do.
console::Bytes PlayerRecords(std::vector<Fields> games);
console::Bytes PitcherRecords(std::vector<Fields> games);

// The totals the game program would hold after adding these game records.
team::TeamTotals TotalsOf(const console::Bytes& gameRecords);
void WriteTotals(const testing_support::TempFolder& folder, const team::TeamTotals& totals);
void WriteNames(const testing_support::TempFolder& folder, const std::vector<console::Bytes>& names);

// A season of three games in every kind of file: the game file and its totals, "Catcher.Ran"
// (2 games), "Pitcher.Ran" (1 game, no at-bats), "Pitcher1.Ran" (2 games) and the names.
// Team: 30 at-bats, 9 hits, 6 earned runs in 21 innings (.300, 2.57), won 1, lost 1, tied 1.
// Catcher: 10 AB, 3 H, 1 2B, 1 HR, 2 BB. Pitcher 1 "Smith": 7 IP, 5 H, 2 BB, 2 ER.
void WriteSmallSeason(const testing_support::TempFolder& folder);

// The small season with more players: Ann Lee also at first base in game 3 (spelt "ann  LEE"),
// Cy Young (left field) and Di Moe (right field) tied at .500 over 8 at-bats, Ed Short (center
// field) 2 for 2 in one game, too few plate appearances to lead in a ratio; pitcher 2 Jones 2
// innings in game 3, too few to lead in ERA.
void WriteTeamSeason(const testing_support::TempFolder& folder);

// Adds text at the end of the file.
void Append(const testing_support::TempFolder& folder, const std::string& name, const std::string& text);

// Replaces the bytes at offset of a file with text.
void Patch(const testing_support::TempFolder& folder, const std::string& name, std::size_t offset,
           const std::string& text);

// Every file of the folder with its bytes (lock files left out), to see that a command
// changed nothing.
std::vector<std::pair<std::string, std::string>> Snapshot(const testing_support::TempFolder& folder);

}  // namespace stats_testing
