#pragma once
// Turns the bytes a terminal sends for keys into PollKey results: one character for an
// ordinary key, or code 0 and the PC scan code for a key with no character.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key_table.h"
#include "text/text.h"

namespace console {

enum class DecodeStatus {
  Key,         // key holds one PollKey result
  Incomplete,  // the bytes so far may begin a longer sequence or character
  Swallowed,   // a sequence with no key of ours (unknown or unsupported): dropped whole
  Refused,     // a typed character that has no code page 437 byte, or bytes that are no
               // character: key holds keys::kUnheldCharacter, one for all its bytes
};

struct DecodeStep {
  DecodeStatus status;
  std::size_t consumed = 0;  // bytes of the input this step used (0 when Incomplete)
  Bytes key;
};

// Decodes the key at the start of bytes (not empty). utf8: typed characters outside ASCII
// arrive as UTF-8; otherwise as single Latin-1 bytes. table: the terminal's own keys, which
// come before the forms of xterm, rxvt, tmux and the Linux console known here (those still
// give every key the table lacks, the keys with Shift, Ctrl or Alt and the keypad's).
DecodeStep DecodeKey(std::string_view bytes, bool utf8, const KeyTable& table = {});

struct DecodedKeys {
  std::vector<Bytes> keys;
};

// Keeps the tail of a sequence that arrived cut short until the rest comes, or until the
// caller says the Esc delay has passed with nothing more (Expire).
class KeyDecoder {
 public:
  explicit KeyDecoder(bool utf8 = true, KeyTable table = {})
      : utf8_(utf8), table_(std::move(table)) {}
  DecodedKeys Feed(std::string_view bytes);
  // No byte followed within the Esc delay: a lone Esc is the Esc key, a character cut short
  // is refused (keys::kUnheldCharacter), any other unfinished sequence is dropped.
  DecodedKeys Expire();
  bool Pending() const { return !pending_.empty(); }

 private:
  void Drain(DecodedKeys& out);
  bool utf8_;
  KeyTable table_;
  std::string pending_;
};

}  // namespace console
