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
extern const std::array<Position, kPositionCount> kPositions;

constexpr bool IsPosition(int number) { return number >= 1 && number <= kPositionCount; }
// Precondition: IsPosition(number).
inline const Position& PositionNumbered(int number) {
  return kPositions[static_cast<std::size_t>(number - 1)];
}

}  // namespace player
