/*
 * Puts progress and refusal messages on the screen and shapes texts to fit there. Refusals are
 * broken into lines by the same word wrapper that other screens use for command output. The path
 * helpers only work on strings and the current directory, and keep no state.
 */
#include "home/notices.h"

#include <filesystem>

#include "kit/screen_helpers.h"

namespace home {

void ShowWorking(kit::Ui& ui, std::string_view text) {
  kit::ClearRows(ui.con, kit::kMessageTop, kit::kMessageBottom, 1, 80);
  kit::CenterText(ui.con, 22, text);
  // The work that follows may wait for no key, so the text is sent to the screen now.
  ui.con.Flush();
}

std::string FolderPath(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(folder, ec).lexically_normal();
  std::string text = ec ? folder : full.string();
  // Normalizing "." under /x gives "/x/"; the slash is dropped, but a lone "/" stays as the root.
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string Fitting(const std::string& path, std::size_t width) {
  // At width 60 a path of 70 characters becomes "..." and its last 57. The width must be at least
  // 3, or the subtraction wraps round.
  return path.size() <= width ? path : "..." + path.substr(path.size() - (width - 3));
}

std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = text.find(' ', at);
    std::string_view word = text.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
    at = blank == std::string_view::npos ? text.size() : blank + 1;
    // Runs of blanks and blanks at the start give empty words, so they vanish from the result.
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    // A word this long has already pushed out any line begun before it, so `line` is empty here.
    // At width 76 a word of 160 gives pieces of 76 and 76, and the last 8 begin the next line.
    while (word.size() > width) {
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void ShowRefusal(kit::Ui& ui, std::string_view heading, std::string_view reason, std::string_view box) {
  kit::ClearWorkArea(ui.con);
  kit::CenterText(ui.con, 8, heading);
  // A reason as the library gives it begins in lower case, to follow a colon; here it stands alone.
  std::string text(reason);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  // Lines that would pass the bottom of the work area are dropped.
  int row = 10;
  for (const std::string& line : Wrapped(text, 76))
    if (row <= kit::kWorkBottom) kit::CenterText(ui.con, row++, line);
  kit::MessageAndWait(ui, box);
}

}  // namespace home
