#pragma once
// The keys a terminal sends by its own description: cursor keys, Home, End, PgUp, PgDn, Ins,
// Del and F1 to F12, each as the bytes it sends and the PollKey result they stand for.
#include <span>
#include <string>
#include <vector>

#include "text/text.h"

namespace console {

// A key capability of the terminal's description: its name ("kcuu1") and its string.
struct KeyCapability {
  std::string name;
  std::string value;
};

struct KeySequence {
  std::string bytes;
  Bytes key;  // code 0 and the PC scan code
  bool operator==(const KeySequence&) const = default;
};

using KeyTable = std::vector<KeySequence>;

// The names of the capabilities KeyTableFrom reads.
std::span<const char* const> KeyCapabilityNames();

// The table of the capabilities given. Only strings of the ESC [ and ESC O forms are taken:
// anything shorter or otherwise begun would take a typed character, or Esc typed quickly before
// one, for a key. A cursor key, Home or End given in one cursor mode (ESC O A) is also taken in
// the other (ESC [ A), as the terminal sends either, by the mode it was last put in. The first
// capability to name a string keeps it.
KeyTable KeyTableFrom(std::span<const KeyCapability> capabilities);

}  // namespace console
