/*
 * Builds changed copies of byte strings and leaves the input as it was; letters are compared by
 * code, so the locale has no effect.
 */
#include "text/text.h"

namespace console {

Bytes Upper(std::string_view text) {
  Bytes out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

Bytes TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return Bytes(text.substr(0, end));
}

Bytes FixedText(std::string_view text, std::size_t width) {
  Bytes out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace console
