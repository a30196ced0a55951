#include "season/sheet_cells.h"

namespace stats {

bool LooksLikeFormula(std::string_view cell) {
  if (cell.empty()) return false;
  const char c = cell.front();
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

bool NeedsTextMark(std::string_view cell) {
  // A text that begins with marks before a formula's first character gets one more, so that
  // taking one off gives it back.
  while (cell.size() > 1 && cell.front() == kTextMark) cell.remove_prefix(1);
  return LooksLikeFormula(cell);
}

}  // namespace stats
