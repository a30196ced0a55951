#pragma once
// The key capabilities of terminfo entries, read through curses.
#include <optional>
#include <vector>

#include "console/key_table.h"

namespace console {

// The key capabilities (KeyCapabilityNames) of the terminal curses drives now, that is after
// newterm or set_term; those the entry lacks are left out.
std::vector<KeyCapability> CurrentTerminalKeys();

// The key capabilities of the entry of that name in the terminfo database; nullopt when there
// is no such entry. The terminal curses drives stays the current one.
std::optional<std::vector<KeyCapability>> TerminfoKeys(const char* termName);

}  // namespace console
