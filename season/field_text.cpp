/*
 * Converts stored code page 437 bytes to UTF-8 through a table of 256 ready forms, built at the
 * first use and shared by later calls. The shown and the raw texts go through one loop and differ
 * in whether the end is trimmed and in what a zero byte becomes. NumberText stands apart from the
 * table and formats doubles.
 */
#include "season/field_text.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "text/cp437.h"

namespace stats {

namespace {

// Each byte's UTF-8 form: itself for printable ASCII and for 0, its glyph otherwise.
struct Glyphs {
  Glyphs() {
    for (int c = 0; c < 256; ++c) {
      const unsigned char byte = static_cast<unsigned char>(c);
      const std::string text = c == 0 || (c >= 32 && c < 127) ? std::string(1, static_cast<char>(c)) : console::Cp437ToUtf8(byte);
      forms[static_cast<std::size_t>(c)].length = static_cast<unsigned char>(text.size());
      // The copy adds no terminator, so length alone says how many of the four bytes count.
      text.copy(forms[static_cast<std::size_t>(c)].bytes, text.size());
    }
  }
  struct Form {
    unsigned char length;
    char bytes[4];
  };
  std::array<Form, 256> forms{};
};

const Glyphs& TheGlyphs() {
  static const Glyphs glyphs;
  return glyphs;
}

void AppendUtf8(std::string& out, std::string_view bytes, char zero) {
  const Glyphs& glyphs = TheGlyphs();
  for (const char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;
    } else if (byte == 0) {
      out += zero;
    } else {
      const Glyphs::Form& form = glyphs.forms[byte];
      out.append(form.bytes, form.length);
    }
  }
}

}  // namespace

void AppendShownText(std::string& out, std::string_view stored) {
  // The length 2 is needed because the literal's zero byte would otherwise end the set after the
  // blank. A text of nothing but these gives npos, and so an empty result.
  const std::size_t end = stored.find_last_not_of(std::string_view(" \0", 2));
  AppendUtf8(out, stored.substr(0, end == std::string_view::npos ? 0 : end + 1), ' ');
}

std::string ShownText(std::string_view stored) {
  std::string text;
  AppendShownText(text, stored);
  return text;
}

void AppendRawText(std::string& out, std::string_view stored) { AppendUtf8(out, stored, '\0'); }

std::string RawText(std::string_view stored) {
  std::string text;
  AppendRawText(text, stored);
  return text;
}

std::string NumberText(double value) {
  if (value == 0) return "0";  // no "-0"
  // A whole value below 1e15 fits a long long exactly and prints without point or exponent.
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
    return fmt::format("{}", static_cast<long long>(value));
  return fmt::format("{}", value);
}

}  // namespace stats
