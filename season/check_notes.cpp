/*
 * Looks through the records of an open file for things worth a remark that do not make it unsound,
 * and appends them as findings with problem set to false. Each public function makes one pass or
 * two over the records with EachRecord and hands its remarks to a Notes object, which limits how
 * many are written out; Finish must come last to report the rest. Repeats are found with a hash
 * table of the typed bytes, and neighbouring repeats are joined into one note. Far years are
 * measured against the commonest year among the game dates.
 */
#include "season/check_notes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "season/field_text.h"
#include "season/figure_run.h"
#include "season/innings.h"
#include "season/same_bytes.h"
#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/game_record.h"

namespace stats {

namespace {

constexpr int kMostNotes = 20;

std::string_view FieldOf(std::string_view record, const kit::FieldLayout& field) {
  return record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width));
}

// Notes of one sort on a file: the first ones whole, the rest counted.
class Notes {
 public:
  Notes(const RecordFile& file, std::vector<Finding>& findings) : file_(file), findings_(findings) {}
  void Add(int record, std::string text, int lastRecord = 0) {
    if (noted_++ < kMostNotes) {
      Finding note{false, file_.shown, record, std::move(text)};
      note.lastRecord = lastRecord;
      findings_.push_back(std::move(note));
    } else {
      // A note on a run stands for all its records: 31 to 34 adds 4. A note on a single record
      // leaves lastRecord at 0 and adds 1.
      more_ += lastRecord > record ? lastRecord - record + 1 : 1;
    }
  }
  // "3 more records with ..."
  void Finish(const char* what) {
    if (more_ > 0) findings_.push_back({false, file_.shown, 0, fmt::format("{} more record{} {}", more_, more_ == 1 ? "" : "s", what)});
  }

 private:
  const RecordFile& file_;
  std::vector<Finding>& findings_;
  int noted_ = 0, more_ = 0;
};

template <std::size_t N>
void NoteFiguresOf(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  // N must be the number of figures from firstFigure to lastFigure, as values[i] is matched with
  // field firstFigure + i below; NoteFigures picks it.
  FigureRun<N> run(kind.fields, kind.firstFigure);
  Notes notes(file, findings);
  bool lastNoted = false;
  file.EachRecord([&](int n, std::string_view record) {
    const auto& values = run.Read(record);
    // The same figures as the record before, which had nothing to note: nothing here either.
    if (!run.Changed() && !lastNoted) return;
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
      const int f = kind.firstFigure + static_cast<int>(i);
      const kit::FieldLayout& field = kind.fields[static_cast<std::size_t>(f)];
      if (!values[i].number) {
        if (!text.empty()) text += "; ";
        text += fmt::format("figure {} \"{}\" is not a number (counted as {})", field.name,
                            ShownText(FieldOf(record, field)), FigureText(FieldOf(record, field)));
      } else if (f == kind.innings && !InningsOf(values[i]).inThirds) {
        if (!text.empty()) text += "; ";
        text += fmt::format("innings {} in game {}: not in outs", ShownText(FieldOf(record, field)),
                            ShownText(FieldOf(record, kind.fields[static_cast<std::size_t>(kind.game)])));
      }
    }
    // This keeps the shortcut above honest. After a record with a note, an identical next record
    // is still examined in full and gets its own note; only repeats of a record with nothing to
    // note are skipped.
    lastNoted = !text.empty();
    if (!text.empty()) notes.Add(n, std::move(text));
  });
  notes.Finish("with figures that are not numbers or innings not in outs");
}

// A hash of a record's typed fields, eight bytes at a time.
uint64_t HashOf(std::string_view bytes) {
  // The length goes into the start value because the last bytes are padded with zeros below;
  // otherwise a short text and the same text ending in zero bytes could hash alike.
  uint64_t h = 0x9E3779B97F4A7C15ULL ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w;
    // Copying avoids reading a 64-bit number from an address that may not be aligned for one. The
    // value depends on the machine's byte order, so the hash is fit for use in memory and not for
    // storing.
    std::memcpy(&w, bytes.data() + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
    h ^= h >> 32;
  }
  uint64_t w = 0;
  std::memcpy(&w, bytes.data() + i, bytes.size() - i);
  h = (h ^ w) * 0xC4CEB9FE1A85EC53ULL;
  return h ^ (h >> 29);
}

// The records of a file by their typed fields: each is the first of its kind, or a repeat.
class TypedFields {
 public:
  TypedFields(const RecordFile& file, std::size_t from, std::size_t length)
      : file_(file), from_(from), length_(length) {
    // The size is a power of two, so that a mask can stand in for a remainder, and at least twice
    // the number of records. For 20 records it goes 16, 32, 64. At most half the slots fill, so a
    // search always meets an empty one and ends, provided each record is looked up no more than
    // once.
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(file.CountOfKind())) size *= 2;
    slots_.assign(size, Slot{});
  }
  std::string_view Typed(int n) const { return file_.Record(n).substr(from_, length_); }
  // The earlier record whose typed fields are those of record n; 0 when none (n is kept, to be
  // found by those after it).
  int Earlier(int n) {
    const std::string_view typed = Typed(n);
    const uint64_t hash = HashOf(typed);
    // The slot comes from the low bits of the hash and the tag from the high ones, so records that
    // collide on a slot usually differ in tag and need no byte comparison.
    const auto tag = static_cast<uint32_t>(hash >> 32);
    for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      // Record numbers start at 1, so 0 marks an empty slot. Nothing is ever removed, hence an
      // empty slot proves that no equal record was kept before.
      if (slot.record == 0) {
        slot = {tag, n};
        return 0;
      }
      // Equal tags do not prove equal records; the bytes decide.
      if (slot.tag == tag && SameBytes(Typed(slot.record), typed)) return slot.record;
    }
  }

 private:
  struct Slot {
    uint32_t tag = 0;
    int32_t record = 0;
  };
  const RecordFile& file_;
  std::size_t from_, length_;
  std::vector<Slot> slots_;
};

// MM/DD/YY or MM-DD-YY: the two digits of the year.
std::optional<int> YearOf(std::string_view date) {
  auto digit = [&](std::size_t i) { return date[i] >= '0' && date[i] <= '9'; };
  auto two = [&](std::size_t i) { return (date[i] - '0') * 10 + (date[i + 1] - '0'); };
  // The length is checked before either lambda is called, as both index into date without a check
  // of their own.
  if (date.size() != 8) return std::nullopt;
  for (const std::size_t i : {0, 1, 3, 4, 6, 7})
    if (!digit(i)) return std::nullopt;
  for (const std::size_t i : {2, 5})
    if (date[i] != '/' && date[i] != '-') return std::nullopt;
  // The day is not checked against the month, so 02/31/98 still yields 98. A date written 4/12/98
  // with a trailing blank fails on its second character and yields nothing.
  if (two(0) < 1 || two(0) > 12 || two(3) < 1 || two(3) > 31) return std::nullopt;
  return two(6);
}

// Years of two digits apart, 99 and 00 being neighbours.
int YearsApart(int a, int b) {
  const int d = a > b ? a - b : b - a;
  // For 99 and 0 the plain difference is 99 and the way round the century is 1, so the result is
  // 1.
  return std::min(d, 100 - d);
}

}  // namespace

void NoteFigures(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  // FigureRun needs its size when compiling, so the count known only at run time is turned into
  // one of three instances here. A new kind with another count needs its own case, or it would be
  // read with the pitcher's size.
  switch (kind.lastFigure - kind.firstFigure + 1) {
    case team::WildPitches - team::OurScore + 1:
      return NoteFiguresOf<team::WildPitches - team::OurScore + 1>(file, kind, findings);
    case player::PassedBalls - player::GameAtBats + 1:
      return NoteFiguresOf<player::PassedBalls - player::GameAtBats + 1>(file, kind, findings);
    default:
      return NoteFiguresOf<pitcher::WildPitches - pitcher::GameAppearance + 1>(file, kind, findings);
  }
}

void NoteRepeats(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  const kit::FieldLayout& first = kind.fields[static_cast<std::size_t>(kind.firstTyped)];
  const kit::FieldLayout& last = kind.fields[static_cast<std::size_t>(kind.lastTyped)];
  const auto from = static_cast<std::size_t>(first.offset);
  // The fields are compared as one stretch of bytes from the first typed field to the end of the
  // last, so everything the layout places between them takes part.
  TypedFields seen(file, from, static_cast<std::size_t>(last.offset + last.width) - from);
  Notes notes(file, findings);
  // A run of repeats: records start to end the same as earlier ones from `earlier` on.
  int start = 0, end = 0, earlier = 0;
  // Writes the pending run and sets start to 0, which means no run. With start 31, end 34 and
  // earlier 1 the note covers records 31 to 34 and names records 1 to 4.
  auto flush = [&] {
    if (start == 0) return;
    if (end == start) {
      notes.Add(start, fmt::format("the same as record {} in every field typed (game {}); entered or imported twice?",
                                   earlier, ShownText(FieldOf(file.Record(start), kind.fields[static_cast<std::size_t>(kind.game)]))));
    } else {
      notes.Add(start,
                fmt::format("the same as records {} to {} in every field typed; entered or imported twice?", earlier,
                            earlier + end - start),
                end);
    }
    start = 0;
  };
  file.EachRecord([&](int n, std::string_view) {
    // A run goes on where the record after the last one repeated is repeated too: then there is
    // nothing to look up, nor to keep (what would repeat it repeats that one).
    const int next = earlier + (end - start) + 1;
    if (start != 0 && n == end + 1 && next < n && !std::binary_search(file.foreign.begin(), file.foreign.end(), next) &&
        SameBytes(seen.Typed(next), seen.Typed(n))) {
      end = n;
      return;
    }
    // The lookup also stores n when it is new, so it is needed even when no run is pending. The
    // old run is flushed before start, end and earlier are overwritten.
    const int same = seen.Earlier(n);
    flush();
    if (same == 0) return;
    start = end = n;
    earlier = same;
  });
  // A run that reaches the last record has no later record to flush it.
  flush();
  notes.Finish("the same as an earlier one in every field typed");
}

void NoteFarYears(const RecordFile& games, std::vector<Finding>& findings) {
  using namespace team;
  const kit::FieldLayout& date = kGameFields[GameDate];
  std::array<int, 100> games_in{};
  games.EachRecord([&](int, std::string_view record) {
    if (const std::optional<int> year = YearOf(FieldOf(record, date))) ++games_in[static_cast<std::size_t>(*year)];
  });
  int season = 0;
  // The comparison is strict, so of two years with equally many games the lower number is taken;
  // the test against most below then spares the other one.
  for (int y = 1; y < 100; ++y)
    if (games_in[static_cast<std::size_t>(y)] > games_in[static_cast<std::size_t>(season)]) season = y;
  const int most = games_in[static_cast<std::size_t>(season)];
  // Unless two games share a year there is no season to measure against, and nothing is noted.
  if (most < 2) return;
  Notes notes(games, findings);
  games.EachRecord([&](int n, std::string_view record) {
    for (const int f : {GameDate, NextGameDate}) {
      const std::string_view stored = FieldOf(record, kGameFields[f]);
      const std::optional<int> year = YearOf(stored);
      // With 98 as the season, 97 and 99 pass. The year 19 is 21 away by the shorter way round and
      // is noted, unless as many games carry it as carry 98.
      if (!year || YearsApart(*year, season) <= 1 || games_in[static_cast<std::size_t>(*year)] >= most) continue;
      std::string text = fmt::format("{} \"{}\": the year {:02}, far from the {:02} of the season's other games", kGameFields[f].name,
                                     ShownText(stored), *year, season);
      // A year typed with four digits keeps only the century.
      if (*year == 19 || *year == 20) text += " (a date keeps 8 characters: a year typed with four digits is cut to its first two)";
      notes.Add(n, std::move(text));
    }
  });
  notes.Finish("with a date far from the season's year");
}

}  // namespace stats
