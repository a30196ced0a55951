#pragma once
// The procedures the team menu starts; each runs to completion and returns to the menu.
#include "team/game_state.h"

namespace team {

void AddGameRecord(GameState& state);        // 1 or P
void ViewGameRecords(GameState& state);      // 2 or V
void PrintAllGameRecords(GameState& state);  // 3 or L
void ViewTeamTotals(GameState& state);       // 4 or C
void DeleteMarkedRecords(GameState& state);  // 5 or D

}  // namespace team
