/*
 * Turns a terminal's capability strings into the table of key sequences, in two passes over the
 * same input. The first takes the strings as given; the second adds, for the cursor keys, Home and
 * End, the same key in the opposite cursor mode. Both find the scan code by name and store through
 * Add, which ignores a string already present, so the order of the passes settles conflicts.
 */
#include "console/key_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace console {

namespace {

constexpr char kEsc = '\x1b';
// Longer strings are not keys (the decoder gives up on a sequence of this length).
constexpr std::size_t kLongestKey = 31;

struct KeyCapabilityCode {
  const char* name;
  unsigned char scan;
  bool cursorMode;  // sent as ESC O x or ESC [ x by the cursor mode
};

constexpr std::array<KeyCapabilityCode, 22> kCodes = {{
    {"kcuu1", 72, true},  {"kcud1", 80, true}, {"kcuf1", 77, true}, {"kcub1", 75, true},
    {"khome", 71, true},  {"kend", 79, true},  {"kpp", 73, false},  {"knp", 81, false},
    {"kich1", 82, false}, {"kdch1", 83, false}, {"kf1", 59, false}, {"kf2", 60, false},
    {"kf3", 61, false},   {"kf4", 62, false},  {"kf5", 63, false},  {"kf6", 64, false},
    {"kf7", 65, false},   {"kf8", 66, false},  {"kf9", 67, false},  {"kf10", 68, false},
    {"kf11", 133, false}, {"kf12", 134, false},
}};

// Built from kCodes at compile time, so the names offered and the names Find accepts cannot drift
// apart. Its static storage keeps the returned span valid.
constexpr std::array<const char*, kCodes.size()> kNames = [] {
  std::array<const char*, kCodes.size()> names{};
  for (std::size_t i = 0; i < kCodes.size(); ++i) names[i] = kCodes[i].name;
  return names;
}();

const KeyCapabilityCode* Find(std::string_view name) {
  for (const KeyCapabilityCode& code : kCodes)
    if (name == code.name) return &code;
  return nullptr;
}

bool Takeable(std::string_view bytes) {
  // The size is tested first, so bytes[0] and bytes[1] exist when read; an empty value simply
  // fails.
  return bytes.size() >= 3 && bytes.size() <= kLongestKey && bytes[0] == kEsc &&
         (bytes[1] == '[' || bytes[1] == 'O');
}

void Add(KeyTable& table, std::string bytes, unsigned char scan) {
  const bool known = std::any_of(table.begin(), table.end(),
                                 [&](const KeySequence& s) { return s.bytes == bytes; });
  if (!known) table.push_back({std::move(bytes), Bytes{'\0', static_cast<char>(scan)}});
}

}  // namespace

std::span<const char* const> KeyCapabilityNames() { return kNames; }

KeyTable KeyTableFrom(std::span<const KeyCapability> capabilities) {
  KeyTable table;
  for (const KeyCapability& capability : capabilities) {
    const KeyCapabilityCode* code = Find(capability.name);
    if (code == nullptr || !Takeable(capability.value)) continue;
    Add(table, capability.value, code->scan);
  }
  // The other cursor mode's forms come after every string the terminal names itself.
  for (const KeyCapability& capability : capabilities) {
    const KeyCapabilityCode* code = Find(capability.name);
    // Only three-byte strings ending in a capital letter have a twin: ESC O A for kcuu1 also
    // yields ESC [ A with scan code 72, while ESC [ 1 ~ yields none.
    if (code == nullptr || !code->cursorMode || capability.value.size() != 3 ||
        !Takeable(capability.value) || capability.value[2] < 'A' || capability.value[2] > 'Z')
      continue;
    std::string other = capability.value;
    other[1] = other[1] == 'O' ? '[' : 'O';
    Add(table, std::move(other), code->scan);
  }
  return table;
}

}  // namespace console
