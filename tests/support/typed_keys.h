#pragma once
// Text as a user types or pastes it on a terminal of a UTF-8 locale, turned into the keys the
// programs read the way the terminal backend turns it (console::KeyDecoder): a character the
// files' code page holds is its byte, one it lacks is one console::keys::kUnheldCharacter.
#include <ostream>
#include <string_view>
#include <vector>

#include "console/key_decoder.h"

namespace testing_support {

inline std::vector<console::Bytes> KeysOfTyping(std::string_view utf8) {
  console::KeyDecoder decoder(/*utf8=*/true);
  std::vector<console::Bytes> keys = decoder.Feed(utf8).keys;
  for (console::Bytes& key : decoder.Expire().keys) keys.push_back(std::move(key));
  return keys;
}

// Characters typed into a name and what the files keep of each: the code page 437 byte, or
// nothing ("") when the character is refused with the bell.
struct TypedCharacter {
  const char* typed;
  console::Bytes kept;
};
inline const std::vector<TypedCharacter> kTypedCharacters = {
    {"é", "\x82"}, {"ü", "\x81"}, {"ñ", "\xA4"}, {"Ä", "\x8E"}, {"É", "\x90"}, {"ß", "\xE1"},
    {"È", ""},     {"Ê", ""},     {"Ë", ""},     {"Ø", ""},     {"ø", ""},     {"😀", ""},
    {"山", ""},    {"€", ""},     {"←", ""},
};
inline void PrintTo(const TypedCharacter& c, std::ostream* out) { *out << c.typed; }

}  // namespace testing_support
