#include <string_view>

#include "text/errors.h"
#include "text/numbers.h"
#include "season/delimited.h"

namespace kit {

using console::Bytes;
using console::TextInput;

namespace {

constexpr int kEnd = -1;
constexpr int kBlank = ' ', kComma = ',', kQuote = '"', kCR = '\r', kLF = '\n';

// Zero bytes are invisible to the reader wherever they stand.
int Peek(TextInput& in) {
  while (!in.AtEnd() && in.data[in.pos] == '\0') ++in.pos;
  return in.Peek();
}

int Get(TextInput& in) {
  const int c = Peek(in);
  if (c != kEnd) ++in.pos;
  return c;
}

void SkipBlanks(TextInput& in) {
  while (Peek(in) == kBlank) Get(in);
}

// A carriage return just read takes the line feed right after it along.
void TakeLineFeedAfterCR(TextInput& in) {
  if (Peek(in) == kLF) Get(in);
}

// After a closing quote or an integer's blank: a comma or a line end belongs to this field.
void TakeSeparator(TextInput& in) {
  SkipBlanks(in);
  const int c = Peek(in);
  if (c == kComma) {
    Get(in);
  } else if (c == kCR) {
    Get(in);
    TakeLineFeedAfterCR(in);
  }
}

void StartField(TextInput& in) {
  SkipBlanks(in);
  if (in.AtEnd()) console::Raise(console::kInputPastEnd);
}

Bytes Quoted(TextInput& in) {
  Get(in);  // the opening quote
  Bytes text;
  for (int c = Get(in); c != kEnd; c = Get(in)) {
    if (c == kQuote) {
      TakeSeparator(in);
      break;
    }
    text += static_cast<char>(c);
  }
  return text;
}

Bytes Unquoted(TextInput& in) {
  Bytes text;
  for (int c = Get(in); c != kEnd && c != kComma; c = Get(in)) {
    if (c == kCR) {
      TakeLineFeedAfterCR(in);
      break;
    }
    if (c != kLF) text += static_cast<char>(c);
  }
  const std::size_t first = text.find_first_not_of(" \t\n");
  if (first == Bytes::npos) return "";
  return console::TrimRight(std::string_view(text).substr(first));
}

Bytes IntegerCharacters(TextInput& in) {
  Bytes chars;
  for (int c = Get(in); c != kEnd && c != kComma; c = Get(in)) {
    if (c == kCR) {
      TakeLineFeedAfterCR(in);
      break;
    }
    if (c == kBlank) {
      TakeSeparator(in);
      break;
    }
    chars += static_cast<char>(c);
  }
  return chars;
}

// One read of a field; a failed read leaves the text where it was, so a retry reads the same field.
template <class Read>
auto ReadFieldOf(TextInput& in, Read read) {
  const std::size_t start = in.pos;
  try {
    StartField(in);
    return read(in);
  } catch (...) {
    in.pos = start;
    throw;
  }
}

Bytes TextFieldOf(TextInput& in) { return Peek(in) == kQuote ? Quoted(in) : Unquoted(in); }

int16_t IntegerFieldOf(TextInput& in) {
  return console::ToInt16(console::NumberValue(IntegerCharacters(in)));
}

template <class Read>
auto ReadField(console::DataFiles& con, int channel, Read read) {
  return con.Guarded(console::Operation::ReadField,
                     [&] { return ReadFieldOf(con.files().Input(channel), read); });
}

}  // namespace

Bytes ReadTextField(console::DataFiles& con, int channel) {
  return ReadField(con, channel, TextFieldOf);
}

Bytes ReadTextField(TextInput& in) { return ReadFieldOf(in, TextFieldOf); }

bool OnlyBlanksLeft(const TextInput& in) {
  for (std::size_t at = in.pos;; ++at) {
    if (at >= in.data.size() || in.data[at] == 26) return true;
    if (in.data[at] != kBlank && in.data[at] != '\0') return false;
  }
}

bool OnlyBlanksLeft(console::DataFiles& con, int channel) {
  return OnlyBlanksLeft(con.files().Input(channel));
}

int16_t ReadIntegerField(console::DataFiles& con, int channel) {
  return ReadField(con, channel, IntegerFieldOf);
}

int16_t ReadIntegerField(TextInput& in) { return ReadFieldOf(in, IntegerFieldOf); }

}  // namespace kit
