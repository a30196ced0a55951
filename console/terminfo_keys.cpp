#include "console/terminfo_keys.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

namespace console {

std::vector<KeyCapability> CurrentTerminalKeys() {
  std::vector<KeyCapability> keys;
  if (cur_term == nullptr) return keys;
  for (const char* name : KeyCapabilityNames()) {
    const char* value = tigetstr(const_cast<char*>(name));
    // nullptr: not in the entry; -1: not a string capability.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0') continue;
    keys.push_back({name, value});
  }
  return keys;
}

std::optional<std::vector<KeyCapability>> TerminfoKeys(const char* termName) {
  // setupterm wants a file for the terminal's modes and size; it only asks, and none is needed.
  const int fd = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  TERMINAL* const before = cur_term;
  int error = 0;
  const bool found = setupterm(termName, fd, &error) == OK;
  std::optional<std::vector<KeyCapability>> keys;
  if (found) {
    keys = CurrentTerminalKeys();
    del_curterm(set_curterm(before));
  } else {
    set_curterm(before);
  }
  close(fd);
  return keys;
}

}  // namespace console
