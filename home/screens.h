#pragma once
// The procedures the home menu starts; each runs to completion and returns to the menu.
#include "home/home_state.h"

namespace home {

void ShowSeasonReport(HomeState& state);     // 4
void PrintSeasonReport(HomeState& state);    // 5
void WritePageAndSheets(HomeState& state);   // 6
void CheckSeasonFiles(HomeState& state);     // 7
void BackupOrRestore(HomeState& state);      // 8
void StartNewSeason(HomeState& state);       // 9

}  // namespace home
