/*
 * Decides which records of a season file cannot be of that file's kind, and puts the reason into
 * words. Three constant tables describe the record layouts, and the helpers take their field
 * numbers from the table KindOf picks. ForeignRecords applies the tests to a whole open file and
 * gives the list that Season::Open stores in file.foreign; WhollyForeign and OfKind read that
 * stored list, so the file must be opened first. WhyForeign repeats the same tests on one record
 * to name the one that failed, so a test changed in one must be changed in the other.
 */
#include "season/check_foreign.h"

#include <fmt/format.h>

#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/field_text.h"
#include "season/figure_value.h"
#include "season/game_record.h"

namespace stats {

namespace {

// The initializers go by position, in the member order of RecordKind. In this kind lastNumber
// equals lastFigure, as no totals follow the typed figures; WhyForeign chooses its wording by
// that.
const RecordKind kGameKind{"game record", team::kGameFields, team::OurScore, team::WildPitches, team::WildPitches,
                           team::InningsPlayed, team::KeyName, team::KeyName, team::NextOpponent,
                           team::Reserved, team::DeleteMark, 0};
// The innings of -1 matches no field number, so the innings test in NoteFiguresOf never applies
// here. The free range 1 to 0 is deliberately backwards, which FreeOf reads as no free bytes.
const RecordKind kPositionKind{"player game record", player::kPlayerFields, player::GameAtBats, player::PassedBalls,
                               player::BattingAverage, -1, player::GameNumber, player::GameNumber,
                               player::PassedBalls, 1, 0, 0};
// The closing 2 is also a position: LongGameNumber looks at the character with index 2, the third,
// of the game number.
const RecordKind kPitcherKind{"pitcher game record", pitcher::kPitcherFields, pitcher::GameAppearance,
                              pitcher::WildPitches, pitcher::TotalEarnedRuns, pitcher::InningsPitched,
                              pitcher::GameNumber, pitcher::PitcherName, pitcher::WildPitches,
                              pitcher::Reserved, pitcher::Reserved, 2};

// Taking one away makes a single comparison cover codes 1 to 31: 1 becomes 0 and 31 becomes 30,
// while 0 wraps to 255 and falls outside. A zero byte therefore does not count as untypable; Blank
// treats it like a space. Codes from 128 up pass too.
bool NonPrinting(unsigned char c) { return static_cast<unsigned char>(c - 1) < 31 || c == 127; }
bool Blank(char c) { return c == ' ' || c == '\0'; }

std::string_view FieldOf(std::string_view record, const kit::FieldLayout& field) {
  return record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width));
}

// The bytes of a record nothing reads, [from, to).
struct FreeBytes {
  std::size_t from, to;
  bool Holds(std::size_t at) const { return at >= from && at < to; }
};

FreeBytes FreeOf(const RecordKind& kind, std::size_t length) {
  // With nothing free the range is empty and starts at the record's end, so Holds is false for
  // every position inside the record.
  if (kind.lastFree < kind.firstFree) return {length, length};
  const kit::FieldLayout& first = kind.fields[static_cast<std::size_t>(kind.firstFree)];
  const kit::FieldLayout& last = kind.fields[static_cast<std::size_t>(kind.lastFree)];
  return {static_cast<std::size_t>(first.offset), static_cast<std::size_t>(last.offset + last.width)};
}

// This holds as long as the last field of the table is also the one that ends the record.
std::size_t LengthOf(const RecordKind& kind) {
  const kit::FieldLayout& last = kind.fields.back();
  return static_cast<std::size_t>(last.offset + last.width);
}

// The first byte no one can type where the layout has text or figures; npos when none.
std::size_t Untypable(const RecordKind& kind, std::string_view bytes) {
  // The free range comes from the full layout and not from bytes.size(), as bytes may be a partial
  // record; positions in it still match the layout.
  const FreeBytes free = FreeOf(kind, LengthOf(kind));
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (NonPrinting(static_cast<unsigned char>(bytes[i])) && !free.Holds(i)) return i;
  return std::string_view::npos;
}

bool Empty(const RecordKind& kind, std::string_view record) {
  const FreeBytes free = FreeOf(kind, record.size());
  for (std::size_t i = 0; i < record.size(); ++i)
    if (!Blank(record[i]) && !free.Holds(i)) return false;
  return true;
}

// Not one figure (nor a total worked out from them) blank or a number.
bool NoNumbers(const RecordKind& kind, std::string_view record) {
  // One readable figure is enough to keep the record, so a record with some figures typed as text
  // still counts as of its kind.
  for (int f = kind.firstFigure; f <= kind.lastNumber; ++f) {
    const std::string_view text = FieldOf(record, kind.fields[static_cast<std::size_t>(f)]);
    if (ReadFigure(text).number) return false;  // blank text is a number too
  }
  return true;
}

bool LongGameNumber(const RecordKind& kind, std::string_view record) {
  if (kind.keptGameNumber == 0) return false;
  const std::string_view number = FieldOf(record, kind.fields[static_cast<std::size_t>(kind.game)]);
  // The index is that of the first character beyond those kept. With 2 kept, "12 " has a blank
  // there and passes, while "123" has a 3 and is too long. The field must be wider than
  // keptGameNumber.
  return !Blank(number[static_cast<std::size_t>(kind.keptGameNumber)]);
}

// The records holding a byte no one can type, each once: the bytes are gone through a block at
// a time, each block first in one quick pass.
std::vector<int> UntypableRecords(const RecordKind& kind, std::string_view records, std::size_t length) {
  std::vector<int> found;
  const FreeBytes free = FreeOf(kind, length);
  constexpr std::size_t kBlock = 4096;
  for (std::size_t start = 0; start < records.size(); start += kBlock) {
    const std::size_t end = std::min(records.size(), start + kBlock);
    unsigned char any = 0;
    // The quick pass only gathers a flag and does not stop early or look at free ranges. A control
    // code in a free byte can set it too, so the second pass tests each byte again with its
    // position.
    for (std::size_t i = start; i < end; ++i)
      any |= static_cast<unsigned char>(NonPrinting(static_cast<unsigned char>(records[i])));
    if (!any) continue;
    for (std::size_t i = start; i < end; ++i) {
      // Blocks do not line up with records, but i counts from the start of the file, so the
      // remainder is still the place within the record. With records of 100 bytes, i = 4096 is
      // byte 96 of record 41.
      if (!NonPrinting(static_cast<unsigned char>(records[i])) || free.Holds(i % length)) continue;
      const int n = static_cast<int>(i / length) + 1;
      // Bytes are met in rising order, so comparing with the last number found is enough to list a
      // record once, even one that spans two blocks.
      if (found.empty() || found.back() != n) found.push_back(n);
    }
  }
  return found;
}

}  // namespace

const RecordKind& KindOf(const RecordFile& file) {
  // The record length alone tells the kinds apart, so the three lengths must differ. Any length
  // that is neither the game's nor the player's is taken for a pitcher file.
  if (file.recordLength == team::kGameRecordLength) return kGameKind;
  return file.recordLength == player::kPlayerRecordLength ? kPositionKind : kPitcherKind;
}

std::vector<int> ForeignRecords(const RecordFile& file) {
  const RecordKind& kind = KindOf(file);
  const std::vector<int> untypable =
      UntypableRecords(kind, file.records, static_cast<std::size_t>(file.recordLength));
  std::vector<int> foreign;
  auto next = untypable.begin();
  for (int n = 1; n <= file.Count(); ++n) {
    // Both the list and n rise, so one iterator walks them together. Records already known to be
    // foreign skip the costlier tests, and the result stays sorted, which the binary search in
    // NoteRepeats needs.
    if (next != untypable.end() && *next == n) {
      foreign.push_back(n);
      ++next;
      continue;
    }
    const std::string_view record = file.Record(n);
    if (Empty(kind, record) || NoNumbers(kind, record) || LongGameNumber(kind, record)) foreign.push_back(n);
  }
  return foreign;
}

std::string WhyForeign(const RecordKind& kind, std::string_view record) {
  const std::size_t at = Untypable(kind, record);
  if (at != std::string_view::npos) {
    const char* field = "";
    for (const kit::FieldLayout& f : kind.fields)
      if (at >= static_cast<std::size_t>(f.offset) && at < static_cast<std::size_t>(f.offset + f.width)) field = f.name;
    return fmt::format("a byte of code {} in {}, which cannot be typed", static_cast<int>(static_cast<unsigned char>(record[at])),
                       field);
  }
  // A partial record is judged by its bytes alone.
  if (record.size() < LengthOf(kind)) return "";
  if (Empty(kind, record)) return "nothing in it but blanks and zero bytes";
  if (NoNumbers(kind, record))
    return kind.lastNumber == kind.lastFigure ? "not one of its figures is a number"
                                              : "not one of its figures or totals is a number";
  if (LongGameNumber(kind, record))
    return fmt::format("its game number \"{}\" fills {} places, the program keeps {}",
                       ShownText(FieldOf(record, kind.fields[static_cast<std::size_t>(kind.game)])),
                       kind.fields[static_cast<std::size_t>(kind.game)].width, kind.keptGameNumber);
  return "";
}

bool WhollyForeign(const RecordFile& file) {
  // With whole records present the tail has no say; with none, the tail alone decides. A file
  // without any bytes is not foreign.
  if (file.Count() > 0) return static_cast<int>(file.foreign.size()) == file.Count();
  return !file.tail.empty() && !WhyForeign(KindOf(file), file.tail).empty();
}

RecordsOfKind OfKind(const RecordFile& file) {
  RecordsOfKind of;
  // This is a view into the file's own memory, so the result must not be used after the file is
  // closed or its records change.
  of.all = file.records;
  of.leftOut = !file.foreign.empty();
  if (!of.leftOut) return of;
  of.kept.reserve(file.records.size());
  file.EachRecord([&](int n, std::string_view record) {
    // The text and the number are added in step, so the ith record in kept has its file number at
    // numbers[i - 1], which Number relies on.
    of.kept.append(record);
    of.numbers.push_back(n);
  });
  return of;
}

std::string RecordRuns(const std::vector<int>& numbers) {
  constexpr std::size_t kMostRuns = 8;
  std::vector<std::string> runs;
  std::size_t more = 0;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (runs.size() < kMostRuns) {
      runs.push_back(j == i ? fmt::format("{}", numbers[i]) : fmt::format("{} to {}", numbers[i], numbers[j]));
    } else {
      // Past the eighth run the records are counted, not the runs: a ninth run of 20 to 24 adds 5
      // and the text ends in "and 5 more".
      more += j - i + 1;
    }
    i = j + 1;
  }
  if (more > 0) runs.push_back(fmt::format("{} more", more));
  std::string text;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // The last piece is joined with "and", the others with commas: 3, 6, 7, 8, 9, 12 gives "3, 6
    // to 9 and 12".
    if (i > 0) text += i + 1 == runs.size() ? " and " : ", ";
    text += runs[i];
  }
  return text;
}

}  // namespace stats
