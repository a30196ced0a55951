#include "console/key_decoder.h"

#include <array>
#include <cstdint>
#include <optional>

#include "text/cp437.h"
#include "console/key_codes.h"

namespace console {

namespace {

constexpr char kEsc = '\x1b';
// A CSI longer than this without its final byte is noise, not a key.
constexpr std::size_t kLongestSequence = 32;

enum class Pad : uint8_t {
  Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, BackTab,
};

enum class Modifier : uint8_t { None, Shift, Ctrl, Alt };

// PC scan codes of each key alone and with Shift, Ctrl or Alt.
struct ScanCodes {
  unsigned char plain, shift, ctrl, alt;
};

constexpr std::array<ScanCodes, 23> kScanCodes = {{
    {71, 71, 119, 151},   // Home
    {72, 72, 141, 152},   // Up
    {73, 73, 132, 153},   // PgUp
    {75, 75, 115, 155},   // Left
    {77, 77, 116, 157},   // Right
    {79, 79, 117, 159},   // End
    {80, 80, 145, 154},   // Down
    {81, 81, 118, 161},   // PgDn
    {82, 82, 146, 162},   // Ins
    {83, 83, 147, 163},   // Del
    {59, 84, 94, 104},    // F1
    {60, 85, 95, 105},    // F2
    {61, 86, 96, 106},    // F3
    {62, 87, 97, 107},    // F4
    {63, 88, 98, 108},    // F5
    {64, 89, 99, 109},    // F6
    {65, 90, 100, 110},   // F7
    {66, 91, 101, 111},   // F8
    {67, 92, 102, 112},   // F9
    {68, 93, 103, 113},   // F10
    {133, 135, 137, 139}, // F11
    {134, 136, 138, 140}, // F12
    {15, 15, 15, 15},     // Shift+Tab
}};

struct FinalKey {
  char final;
  Pad key;
  Modifier implied = Modifier::None;
};

// CSI <params> final (xterm, tmux, linux console, rxvt).
constexpr FinalKey kCsiFinals[] = {
    {'A', Pad::Up},    {'B', Pad::Down},  {'C', Pad::Right}, {'D', Pad::Left},
    {'H', Pad::Home},  {'F', Pad::End},   {'P', Pad::F1},    {'Q', Pad::F2},
    {'R', Pad::F3},    {'S', Pad::F4},    {'Z', Pad::BackTab},
    // rxvt: Shift with the arrows.
    {'a', Pad::Up, Modifier::Shift},     {'b', Pad::Down, Modifier::Shift},
    {'c', Pad::Right, Modifier::Shift},  {'d', Pad::Left, Modifier::Shift},
};

// SS3 final (xterm application cursor mode, F1 to F4).
constexpr FinalKey kSs3Finals[] = {
    {'A', Pad::Up},   {'B', Pad::Down}, {'C', Pad::Right}, {'D', Pad::Left},
    {'H', Pad::Home}, {'F', Pad::End},  {'P', Pad::F1},    {'Q', Pad::F2},
    {'R', Pad::F3},   {'S', Pad::F4},
    // rxvt: Ctrl with the arrows.
    {'a', Pad::Up, Modifier::Ctrl},     {'b', Pad::Down, Modifier::Ctrl},
    {'c', Pad::Right, Modifier::Ctrl},  {'d', Pad::Left, Modifier::Ctrl},
};

// SS3 from the numeric keypad in application mode: the character the key is labelled with.
constexpr std::pair<char, char> kSs3Keypad[] = {
    {'M', '\r'}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'}, {'n', '.'}, {'o', '/'},
    {'X', '='},  {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'},
    {'v', '6'},  {'w', '7'}, {'x', '8'}, {'y', '9'},
};

// CSI <number> ~ (and rxvt's $ ^ @ finals, which carry Shift, Ctrl, Ctrl+Shift).
constexpr std::pair<int, Pad> kTildeNumbers[] = {
    {1, Pad::Home}, {2, Pad::Ins},  {3, Pad::Del},  {4, Pad::End},  {5, Pad::PgUp},
    {6, Pad::PgDn}, {7, Pad::Home}, {8, Pad::End},  {11, Pad::F1},  {12, Pad::F2},
    {13, Pad::F3},  {14, Pad::F4},  {15, Pad::F5},  {17, Pad::F6},  {18, Pad::F7},
    {19, Pad::F8},  {20, Pad::F9},  {21, Pad::F10}, {23, Pad::F11}, {24, Pad::F12},
};

Bytes Extended(unsigned char scan) { return Bytes{'\0', static_cast<char>(scan)}; }

DecodeStep KeyStep(std::size_t consumed, Bytes key) {
  return DecodeStep{DecodeStatus::Key, consumed, std::move(key)};
}
DecodeStep Incomplete() { return DecodeStep{DecodeStatus::Incomplete, 0, {}}; }
DecodeStep Swallowed(std::size_t consumed) {
  return DecodeStep{DecodeStatus::Swallowed, consumed, {}};
}
DecodeStep Refused(std::size_t consumed) {
  return DecodeStep{DecodeStatus::Refused, consumed, keys::kUnheldCharacter};
}

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
Modifier FromXtermParameter(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  if (bits & (2 | 8)) return Modifier::Alt;
  if (bits & 4) return Modifier::Ctrl;
  if (bits & 1) return Modifier::Shift;
  return Modifier::None;
}

Bytes PadKey(Pad key, Modifier modifier) {
  const ScanCodes& codes = kScanCodes[static_cast<int>(key)];
  switch (modifier) {
    case Modifier::Shift: return Extended(codes.shift);
    case Modifier::Ctrl: return Extended(codes.ctrl);
    case Modifier::Alt: return Extended(codes.alt);
    case Modifier::None: break;
  }
  return Extended(codes.plain);
}

template <class Table>
const FinalKey* FindFinal(const Table& table, char final) {
  for (const FinalKey& f : table)
    if (f.final == final) return &f;
  return nullptr;
}

std::optional<Pad> FindTilde(int number) {
  for (auto [n, key] : kTildeNumbers)
    if (n == number) return key;
  return std::nullopt;
}

// Decimal parameters separated by ';'; nullopt for anything else (private markers, ':').
std::optional<std::array<int, 2>> Parameters(std::string_view text) {
  std::array<int, 2> values{1, 1};
  int index = 0;
  bool any = false;
  int value = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (value > 9999) return std::nullopt;
      any = true;
    } else if (c == ';') {
      if (index < 2) values[index] = any ? value : 1;
      ++index;
      value = 0;
      any = false;
    } else {
      return std::nullopt;
    }
  }
  if (index < 2 && any) values[index] = value;
  return values;
}

bool IsFinal(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool IsParameter(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }

// bytes begins with ESC [ and holds at least one more byte.
DecodeStep DecodeCsi(std::string_view bytes) {
  // Linux console F1 to F5: ESC [ [ A to E.
  if (bytes[2] == '[') {
    if (bytes.size() < 4) return Incomplete();
    const unsigned char c = bytes[3];
    if (c >= 'A' && c <= 'E')
      return KeyStep(4, PadKey(static_cast<Pad>(static_cast<int>(Pad::F1) + (c - 'A')),
                               Modifier::None));
    return IsFinal(c) ? Swallowed(4) : Swallowed(3);
  }
  std::size_t i = 2;
  while (i < bytes.size() && i < kLongestSequence && IsParameter(bytes[i])) ++i;
  const std::size_t parametersEnd = i;
  // rxvt ends Shift+key sequences with '$', which is otherwise an intermediate byte.
  while (i < bytes.size() && i < kLongestSequence && IsIntermediate(bytes[i]) && bytes[i] != '$')
    ++i;
  if (i >= kLongestSequence) return Swallowed(i);
  if (i >= bytes.size()) return Incomplete();
  const unsigned char final = bytes[i];
  if (!IsFinal(final) && final != '$') return Swallowed(i);  // broken off: drop what came
  const std::size_t consumed = i + 1;
  if (i != parametersEnd) return Swallowed(consumed);  // intermediates: not a key
  const auto parameters = Parameters(bytes.substr(2, parametersEnd - 2));
  if (!parameters) return Swallowed(consumed);
  const auto [first, second] = *parameters;

  switch (final) {
    case '~':
    case '$':
    case '^':
    case '@': {
      const auto key = FindTilde(first);
      if (!key) return Swallowed(consumed);
      Modifier modifier = FromXtermParameter(second);
      if (final == '$') modifier = Modifier::Shift;
      if (final == '^' || final == '@') modifier = Modifier::Ctrl;
      return KeyStep(consumed, PadKey(*key, modifier));
    }
    default: break;
  }
  if (const FinalKey* f = FindFinal(kCsiFinals, static_cast<char>(final))) {
    const Modifier modifier =
        f->implied != Modifier::None ? f->implied : FromXtermParameter(second);
    return KeyStep(consumed, PadKey(f->key, modifier));
  }
  return Swallowed(consumed);
}

// bytes begins with ESC O and holds at least one more byte.
DecodeStep DecodeSs3(std::string_view bytes) {
  std::size_t i = 2;
  while (i < bytes.size() && i < kLongestSequence && IsParameter(bytes[i])) ++i;
  if (i >= kLongestSequence) return Swallowed(i);
  if (i >= bytes.size()) return Incomplete();
  const unsigned char final = bytes[i];
  if (!IsFinal(final)) return Swallowed(i);
  const std::size_t consumed = i + 1;
  const auto parameters = Parameters(bytes.substr(2, i - 2));
  if (!parameters) return Swallowed(consumed);
  // Older terminals put the modifier alone before the final: ESC O 5 P.
  const int modifierParameter = (*parameters)[1] != 1 ? (*parameters)[1] : (*parameters)[0];
  if (const FinalKey* f = FindFinal(kSs3Finals, static_cast<char>(final))) {
    const Modifier modifier =
        f->implied != Modifier::None ? f->implied : FromXtermParameter(modifierParameter);
    return KeyStep(consumed, PadKey(f->key, modifier));
  }
  for (auto [code, character] : kSs3Keypad)
    if (code == static_cast<char>(final)) return KeyStep(consumed, Bytes(1, character));
  return Swallowed(consumed);
}

// The Alt form of a key given by its plain scan code.
unsigned char AltVariant(unsigned char scan) {
  for (const ScanCodes& codes : kScanCodes)
    if (codes.plain == scan) return codes.alt;
  return scan;
}

// The terminal's own key at the start of bytes (begun by ESC), the longest when one is the start
// of another; Incomplete while bytes could still become one; nullopt when none fits.
std::optional<DecodeStep> FromTable(std::string_view bytes, const KeyTable& table) {
  const KeySequence* found = nullptr;
  bool longer = false;
  for (const KeySequence& sequence : table) {
    if (bytes.starts_with(sequence.bytes)) {
      if (found == nullptr || sequence.bytes.size() > found->bytes.size()) found = &sequence;
    } else if (std::string_view(sequence.bytes).starts_with(bytes)) {
      longer = true;
    }
  }
  if (found != nullptr) return KeyStep(found->bytes.size(), found->key);
  if (longer) return Incomplete();
  return std::nullopt;
}

DecodeStep DecodeEscape(std::string_view bytes, const KeyTable& table) {
  if (bytes.size() < 2) return Incomplete();
  if (const auto step = FromTable(bytes, table)) return *step;
  const unsigned char next = bytes[1];
  if (next == '[') return bytes.size() < 3 ? Incomplete() : DecodeCsi(bytes);
  if (next == 'O') return bytes.size() < 3 ? Incomplete() : DecodeSs3(bytes);
  // rxvt sends Alt with a cursor or function key as ESC before the key's own sequence; taken
  // as Esc it would leave the menu.
  if (next == kEsc) {
    if (bytes.size() < 3) return Incomplete();
    if (bytes[2] == '[' || bytes[2] == 'O') {
      DecodeStep inner = DecodeEscape(bytes.substr(1), table);
      if (inner.status == DecodeStatus::Incomplete) return inner;
      if (inner.status == DecodeStatus::Key && inner.key.size() == 2 && inner.key[0] == '\0') {
        inner.key[1] = static_cast<char>(AltVariant(static_cast<unsigned char>(inner.key[1])));
        inner.consumed += 1;
        return inner;
      }
    }
    return KeyStep(1, Bytes(1, kEsc));
  }
  // No program has an Alt command: Esc typed quickly before a letter or digit (which is how a
  // terminal also sends Alt with it) is Esc, then the character, so neither key is lost.
  return KeyStep(1, Bytes(1, kEsc));
}

// A typed character outside ASCII becomes its code page 437 byte. Characters whose byte is a
// control code (the arrows, the card suits) are refused: they would pass for Esc, Ctrl keys.
DecodeStep TypedCharacter(char32_t codePoint, std::size_t consumed) {
  const auto byte = UnicodeToCp437(codePoint);
  if (!byte || *byte < 128) return Refused(consumed);
  return KeyStep(consumed, Bytes(1, static_cast<char>(*byte)));
}

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// A character is taken whole by the length its first byte gives, and only then judged: one
// that has no byte of ours, or is not a character at all (an overlong form, a surrogate, past
// U+10FFFF), is one refused key however many bytes it took. A sequence broken off by a byte
// that cannot continue it is refused up to that byte, which then begins the next key.
DecodeStep DecodeUtf8(std::string_view bytes) {
  const unsigned char lead = bytes[0];
  std::size_t length;
  char32_t codePoint, smallest;
  if (lead >= 0xC0 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF7) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return Refused(1);  // a byte that begins no character
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return Incomplete();
    const unsigned char c = bytes[i];
    if (!IsContinuation(c)) return Refused(i);
    codePoint = (codePoint << 6) | (c & 0x3F);
  }
  const bool character = codePoint >= smallest && codePoint <= 0x10FFFF &&
                         (codePoint < 0xD800 || codePoint > 0xDFFF);
  if (!character) return Refused(length);
  return TypedCharacter(codePoint, length);
}

}  // namespace

DecodeStep DecodeKey(std::string_view bytes, bool utf8, const KeyTable& table) {
  const unsigned char c = bytes[0];
  if (c == kEsc) return DecodeEscape(bytes, table);
  if (c == 0) return KeyStep(1, Extended(3));  // Ctrl+@
  if (c == '\n') return KeyStep(1, "\r");
  if (c < 0x80) return KeyStep(1, Bytes(1, static_cast<char>(c)));
  if (utf8) return DecodeUtf8(bytes);
  if (c < 0xA0) return Refused(1);  // C1 controls
  return TypedCharacter(c, 1);      // Latin-1
}

void KeyDecoder::Drain(DecodedKeys& out) {
  std::size_t pos = 0;
  while (pos < pending_.size()) {
    DecodeStep step = DecodeKey(std::string_view(pending_).substr(pos), utf8_, table_);
    if (step.status == DecodeStatus::Incomplete) break;
    pos += step.consumed;
    if (step.status == DecodeStatus::Key || step.status == DecodeStatus::Refused)
      out.keys.push_back(std::move(step.key));
  }
  pending_.erase(0, pos);
}

DecodedKeys KeyDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
  DecodedKeys out;
  Drain(out);
  return out;
}

DecodedKeys KeyDecoder::Expire() {
  DecodedKeys out;
  // Esc pressed more than once, or Esc before a sequence that never came whole.
  std::size_t escapes = 0;
  while (escapes + 1 < pending_.size() && pending_[escapes] == kEsc &&
         pending_[escapes + 1] == kEsc)
    ++escapes;
  out.keys.assign(escapes, Bytes(1, kEsc));
  const std::string_view rest = std::string_view(pending_).substr(escapes);
  if (rest == std::string_view("\x1b", 1)) {
    out.keys.push_back(Bytes(1, kEsc));
  } else if (!rest.empty() && rest[0] != kEsc) {
    out.keys.push_back(keys::kUnheldCharacter);  // a character cut short
  }
  pending_.clear();
  return out;
}

}  // namespace console
