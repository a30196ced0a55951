// Menu procedures whose screens are still to come: each returns straight to the menu.
#include "team/screens.h"

namespace team {

void AddGameRecord(GameState&) {}
void ViewGameRecords(GameState&) {}
void PrintAllGameRecords(GameState&) {}
void ViewTeamTotals(GameState&) {}
void DeleteMarkedRecords(GameState&) {}

}  // namespace team
