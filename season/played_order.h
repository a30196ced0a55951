#pragma once
// Where a game stands in the order the games were played: by its number read as a number (1, 2,
// ..., 9, 10), then the games whose number is not one, or is blank, in text order. The programs
// keep their own key order ("1", "10", "2"); the reports and the home screen go by this one.
#include <cstdint>
#include <string>
#include <string_view>

namespace stats {

struct PlayedPlace {
  bool text = true;   // the number is not a number
  int64_t milli = 0;  // the number in thousandths, when it is one
  std::string key;    // the number as it is looked for (GameKey), for the text order
};

// The place of a game by its number as stored or shown.
PlayedPlace PlayedPlaceOf(std::string_view number);

// True when the game at a was played before the one at b; equal places are neither.
bool PlayedBefore(const PlayedPlace& a, const PlayedPlace& b);

}  // namespace stats
