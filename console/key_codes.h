#pragma once
// PollKey forms of the keys the programs test: one character, or code 0 and the scan code.
#include "console/text.h"

namespace console::keys {

inline const Bytes kEnter = "\r", kEsc = "\x1b", kBackspace = "\b", kTab = "\t";
inline const Bytes kHome{'\0', 71}, kUp{'\0', 72}, kPgUp{'\0', 73}, kLeft{'\0', 75},
    kRight{'\0', 77}, kEnd{'\0', 79}, kDown{'\0', 80}, kPgDn{'\0', 81}, kIns{'\0', 82},
    kDel{'\0', 83}, kF1{'\0', 59};

}  // namespace console::keys
