#pragma once
// The twelve fielding positions: each has its own file of game records.
#include <array>

namespace player {

constexpr int kPositionCount = 12;

struct Position {
  const char* displayName;  // on the main menu
  const char* recordName;   // in the Position Played field of its records
  const char* fileName;
};

// Position n (1 to 12) is kPositions[n - 1].
// Short stop is the one position whose record name differs from its menu name.
inline constexpr std::array<Position, kPositionCount> kPositions = {{
    {"Pitcher", "Pitcher", "Pitcher.Ran"},
    {"Catcher", "Catcher", "Catcher.Ran"},
    {"First Base", "First Base", "FirstBas.Ran"},
    {"Second Base", "Second Base", "SecndBas.Ran"},
    {"Third Base", "Third Base", "ThirdBas.Ran"},
    {"Short Stop", "ShortStop", "ShrtStop.Ran"},
    {"Left Field", "Left Field", "LftField.Ran"},
    {"Center Field", "Center Field", "CentrFld.Ran"},
    {"Right Field", "Right Field", "RightFld.Ran"},
    {"Utility #1", "Utility #1", "Utility1.Ran"},
    {"Utility #2", "Utility #2", "Utility2.Ran"},
    {"Utility #3", "Utility #3", "Utility3.Ran"},
}};

constexpr bool IsPosition(int number) { return number >= 1 && number <= kPositionCount; }
// Precondition: IsPosition(number).
inline const Position& PositionNumbered(int number) {
  return kPositions[static_cast<std::size_t>(number - 1)];
}

}  // namespace player
