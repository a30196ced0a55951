#pragma once
// The procedures the pitcher menu starts; each runs to completion and returns to the menu.
#include "pitcher/pitcher_state.h"

namespace pitcher {

void PitcherAssignmentMenu(PitcherState& state);  // 1
void SelectPitcherFile(PitcherState& state);      // 2
void AddPitchingStats(PitcherState& state);       // 3
void ViewPitchingStats(PitcherState& state);      // 4
void PrintAllPitchingStats(PitcherState& state);  // 5

}  // namespace pitcher
