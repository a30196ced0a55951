/*
 * Splits the totals file into lines and judges each by itself, so one damaged line leaves the
 * others usable. ReadLine goes over a line twice, first as text to count its fields, then field by
 * field in the types the totals need, and sets either totals or a fault. LatestTotals searches the
 * result from the end, while the names use the same text loop without any splitting into lines.
 */
#include "season/delimited_files.h"

#include <string_view>

#include "text/errors.h"
#include "season/delimited.h"

namespace stats {

namespace {

std::vector<console::Bytes> TextFields(const console::Bytes& text) {
  console::TextInput in{text};
  std::vector<console::Bytes> fields;
  // Every read takes at least one byte, so this ends.
  while (!kit::OnlyBlanksLeft(in)) fields.push_back(kit::ReadTextField(in));
  return fields;
}

TotalsLine ReadLine(const console::Bytes& text) {
  TotalsLine line;
  line.fields = TextFields(text);
  if (line.fields.size() != team::kTotalFieldCount) {
    line.fault = std::to_string(line.fields.size()) + " fields instead of " +
                 std::to_string(team::kTotalFieldCount);
    return line;
  }
  console::TextInput in{text};
  team::TeamTotals totals;
  for (int f = 0; f < team::kTotalFieldCount; ++f) {
    try {
      if (f == team::LastGameDate) {
        totals.lastGameDate = kit::ReadTextField(in);
      } else {
        // The index is the field's place in the line, so the date's index is passed over, not
        // closed up.
        totals.numbers[static_cast<std::size_t>(f)] = kit::ReadIntegerField(in);
      }
    } catch (const console::BasicError& e) {
      line.fault = std::string("field ") + std::to_string(f + 1) + " (" + team::kTotalFieldNames[f] +
                   "): " + console::ErrorText(e.number);
      return line;
    }
  }
  // An integer field holding a blank reads as two fields, which the count above did not see.
  if (!kit::OnlyBlanksLeft(in)) {
    // With "1 2" in one number's place, the integer read takes 1 and leaves 2 for the next field,
    // so unless a shifted field fails first, something is left over here.
    line.fault = "more than " + std::to_string(team::kTotalFieldCount) + " fields";
    return line;
  }
  line.totals = totals;
  return line;
}

}  // namespace

std::vector<TotalsLine> ReadTotalsLines(const console::Bytes& file) {
  std::string_view rest(file);
  if (const std::size_t end = rest.find('\x1a'); end != std::string_view::npos) rest = rest.substr(0, end);
  std::vector<TotalsLine> lines;
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    lines.push_back(ReadLine(console::Bytes(rest.substr(0, end))));
    // A final CR LF leaves rest empty and adds no line; an empty line between others is kept, with
    // the fault of 0 fields.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  return lines;
}

std::optional<team::TeamTotals> LatestTotals(const std::vector<TotalsLine>& lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (line->totals) return line->totals;
  return std::nullopt;
}

std::vector<console::Bytes> ReadNameFields(const console::Bytes& file) { return TextFields(file); }

}  // namespace stats
