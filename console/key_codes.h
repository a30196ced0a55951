#pragma once
// PollKey forms of the keys the programs test: one character, or code 0 and the scan code.
#include "text/text.h"

namespace console::keys {

inline const Bytes kEnter = "\r", kEsc = "\x1b", kBackspace = "\b", kTab = "\t";
inline const Bytes kHome{'\0', 71}, kUp{'\0', 72}, kPgUp{'\0', 73}, kLeft{'\0', 75},
    kRight{'\0', 77}, kEnd{'\0', 79}, kDown{'\0', 80}, kPgDn{'\0', 81}, kIns{'\0', 82},
    kDel{'\0', 83}, kF1{'\0', 59};

// A character typed that the data files' code page has no byte for (a letter such as È or
// ø, a Chinese character, an emoji): one key for the whole character, which every field and
// line prompt refuses with the bell. No key of the keyboard has its scan code.
inline const Bytes kUnheldCharacter{'\0', '\0'};

}  // namespace console::keys
