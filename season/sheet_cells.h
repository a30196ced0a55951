#pragma once
// A spreadsheet's text cells as the exports write them and the imports read them back: a text a
// spreadsheet would take for a formula is written with a mark in front, which an import takes off.
#include <string_view>

namespace stats {

// The mark a formula-safe CSV text cell begins with.
inline constexpr char kTextMark = '\'';

// True when a spreadsheet would read a cell beginning so as a formula.
bool LooksLikeFormula(std::string_view cell);
// True when a text cell is written with the text mark in front: it looks like a formula, or it
// is such a text with marks in front already.
bool NeedsTextMark(std::string_view cell);

}  // namespace stats
