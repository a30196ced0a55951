/*
 * Turns stored code page 437 fields, and figures, into UTF-8 text for the tables, trimmed for
 * showing or whole for raw output.
 */
#include "stats/field_text.h"

#include <fmt/format.h>

#include <cmath>

#include "console/cp437.h"

namespace stats {

namespace {

std::string Utf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (unsigned char c : bytes) {
    // Kept as U+0000, so that RawText preserves it and ShownText can find it and make it a blank.
    if (c == 0) {
      text += '\0';
    } else if (c < 128 && c >= 32 && c != 127) {
      text += static_cast<char>(c);
    } else {
      text += console::Cp437ToUtf8(c);
    }
  }
  return text;
}

}  // namespace

std::string ShownText(std::string_view stored) {
  // The explicit length 2 keeps the zero byte in the set; a plain literal would end before it.
  const std::size_t end = stored.find_last_not_of(std::string_view(" \0", 2));
  std::string text = Utf8(stored.substr(0, end == std::string_view::npos ? 0 : end + 1));
  for (char& c : text)
    if (c == '\0') c = ' ';
  return text;
}

std::string RawText(std::string_view stored) { return Utf8(stored); }

std::string NumberText(double value) {
  if (value == 0) return "0";  // no "-0"
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
    return fmt::format("{}", static_cast<long long>(value));
  return fmt::format("{}", value);
}

}  // namespace stats
