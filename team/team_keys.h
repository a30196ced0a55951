#pragma once
// The LastKey forms of the keys the team screens act on.
#include "console/text.h"

namespace team::key {

inline const console::Bytes kEnter = "\r", kEsc = "\x1b";
inline const console::Bytes kPgUp{'\0', 73}, kPgDn{'\0', 81};

}  // namespace team::key
