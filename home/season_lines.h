#pragma once
// The season at a glance as the rows above the menu show it.
#include <array>

#include "text/text.h"
#include "season/season_glance.h"

namespace home {

// Rows 4 to 7 of the menu, each to be centred; "No games yet" alone for a season without a
// game, a row left empty where there is nothing to say. Records of the game file that are not
// game records are counted on the last row, in place of the next game.
std::array<console::Bytes, 4> SeasonLines(const stats::SeasonGlance& glance);

}  // namespace home
