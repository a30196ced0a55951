/*
 * Gathers a season's games, players, pitcher courses and box scores in a single pass over its
 * record files. Summarize hands FiguresOf a set of callbacks, and each one collects its part while
 * a file is open for the standard figures. Players are keyed by name across the position files,
 * and PlayerTally::Finish sorts them once the pass is over. Box-score lines are grouped by
 * GameCode, the form in which game numbers from the different kinds of file are matched.
 */
#include "season/season_summary.h"

#include "season/played_order.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/field_text.h"
#include "season/figure_run.h"
#include "season/innings.h"
#include "season/same_bytes.h"
#include "season/game_record.h"

namespace stats {

namespace {

constexpr const char* kAbbreviations[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "U1", "U2", "U3"};

std::string_view FieldOf(std::string_view record, const kit::FieldLayout& field) {
  return record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width));
}

// Only the letters a to z change, so bytes outside ASCII keep their value whatever the locale.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with each run of blanks as one and none around it.
std::string Collapsed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

int64_t Count(int64_t milli) { return AddRounded(0, milli); }

// Box lines hold 32-bit figures; a larger value stops at the limit instead of wrapping.
int32_t Narrow(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The game number as a number: its whole value, 0 when it holds none.
int64_t GameValue(std::string_view stored) { return Count(ReadFigure(stored).milli); }

// The place of a GameCode of digits and blanks among the 11 × 11 × 11 of them; none for another.
std::optional<std::size_t> DigitPlace(uint32_t code) {
  if (code == 0) return std::nullopt;
  std::size_t place = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const unsigned c = (code >> shift) & 0xFF;
    if (c != ' ' && (c < '0' || c > '9')) return std::nullopt;
    // Each byte is one base-11 digit, with a blank as 10. The code for "12" followed by a blank
    // gives 1 × 121 + 2 × 11 + 10 = 153, while a blank before the 12 gives 1223, so the two stay
    // apart.
    place = place * 11 + (c == ' ' ? 10 : c - '0');
  }
  return place;
}

constexpr std::size_t kDigitPlaces = 11 * 11 * 11;

// Game numbers along a file in entry order, made to keep rising where they start again from 0
// after the most the field holds (a pitcher's 99, a player's 999): each such fall adds the
// field's span.
class GameAxis {
 public:
  explicit GameAxis(int64_t span) : span_(span) {}
  int64_t Place(int64_t value) {
    // Only a fall of more than half the span counts as a new start. With a span of 100, 0 after 99
    // becomes 100, while 12 after 14 stays 12 and is left for Accumulate to sort.
    if (seen_ && value + offset_ < last_ - span_ / 2) offset_ += span_;
    seen_ = true;
    last_ = value + offset_;
    return last_;
  }

 private:
  int64_t span_, offset_ = 0, last_ = 0;
  bool seen_ = false;
};

// A set of 64-bit numbers, open addressing: what is counted once per player and game.
class NumberSet {
 public:
  // True when n was not there yet.
  bool Insert(uint64_t n) {
    // Growing before the table is more than half full leaves free slots, without which the probe
    // below might never end. It also makes the first table, as 2 is more than 0 slots.
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    const uint64_t stored = n + 1;  // 0 marks a free slot
    // The mask works as a remainder only because the slot count is a power of two: 1024, then
    // doubled.
    for (std::size_t at = Hash(n) & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at] == stored) return false;
      if (slots_[at] == 0) {
        slots_[at] = stored;
        ++size_;
        return true;
      }
    }
  }

 private:
  static std::size_t Hash(uint64_t n) {
    n ^= n >> 33;
    n *= 0xff51afd7ed558ccdULL;
    n ^= n >> 33;
    return static_cast<std::size_t>(n);
  }
  void Grow() {
    std::vector<uint64_t> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    // Insert counts the old entries again. They fill at most a quarter of the new table, so it
    // does not grow again while they are put back.
    size_ = 0;
    for (const uint64_t stored : old)
      if (stored != 0) Insert(stored - 1);
  }
  std::vector<uint64_t> slots_;
  std::size_t size_ = 0;
};

// The players of the position files by name, each file gone through while it is open.
class PlayerTally {
 public:
  explicit PlayerTally(const SummaryParts& parts, SeasonSummary& summary) : parts_(parts), summary_(summary) {}

  void Add(int position, const RecordFile& file) {
    using namespace player;
    FigureRun<PassedBalls - GameAtBats + 1> run(kPlayerFields, GameAtBats);
    auto at = [](int field) { return static_cast<std::size_t>(field - GameAtBats); };
    std::string_view lastName;
    std::size_t id = 0;
    bool named = false;
    GameAxis axis(1000);
    file.EachRecord([&](int, std::string_view record) {
      const std::string_view name = FieldOf(record, kPlayerFields[PlayerName]);
      // Neighbouring records with the same stored name skip the lookup in IdOf. lastName is a view
      // of an earlier record, so those bytes must stay in place during the walk.
      if (!named || !SameBytes(name, lastName)) {
        id = IdOf(name);
        lastName = name;
        named = true;
      }
      // This reference is taken after IdOf, which may add a player and so move the whole vector.
      PlayerTotals& player = players_[id];
      // Position 1 is the lowest bit, so position 3 sets the value 4; PositionsPlayed reads the
      // mask back.
      player.positions |= static_cast<uint16_t>(1u << (position - 1));
      const std::string_view number = FieldOf(record, kPlayerFields[GameNumber]);
      const uint32_t code = GameCode(number);
      // A player with records at two positions in game 12 gets one game, but the figures of both
      // records are added.
      if (FirstOf(player, id, number, code)) ++player.batting.games;
      const auto& v = run.Read(record);
      Batting& b = player.batting;
      b.AddGame(v);
      // Each point holds one game's hits and at-bats for now; Finish turns them into running
      // totals.
      if (parts_.course)
        player.course.push_back({axis.Place(GameValue(number)), Count(v[at(HitsInGame)].milli), Count(v[at(GameAtBats)].milli)});
      // A code of 0 marks a number that is blank or too long, which cannot name a game, so such a
      // record gets no box line.
      if (code != 0 && (parts_.box || parts_.boxOf == code)) {
        // The player is stored by id here, in order of first appearance; Finish replaces it with
        // the place in the sorted list.
        BoxBatting line{static_cast<uint32_t>(id), static_cast<uint8_t>(position), {}};
        for (int f = GameAtBats; f <= PassedBalls; ++f)
          line.figures[static_cast<std::size_t>(f - GameAtBats)] = Narrow(Count(v[at(f)].milli));
        summary_.BoxFor(code).batting.push_back(line);
      }
    });
  }

  // Sorted by name; the box-score lines follow their players.
  std::vector<PlayerTotals> Finish() {
    std::vector<uint32_t> order(players_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      return players_[a].key < players_[b].key;
    });
    // place is the inverse of order. Players c, a, b with ids 0, 1, 2 give order {1, 2, 0} and
    // place {2, 0, 1}, so a line of player 0 now points at 2.
    std::vector<uint32_t> place(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) place[order[i]] = static_cast<uint32_t>(i);
    summary_.EachBox([&](BoxLines& lines) {
      for (BoxBatting& line : lines.batting) line.player = place[line.player];
    });
    std::vector<PlayerTotals> sorted;
    sorted.reserve(order.size());
    for (const uint32_t i : order) sorted.push_back(std::move(players_[i]));
    for (PlayerTotals& player : sorted) {
      Accumulate(player.course);
      // The table of marks serves only for counting games, so its contents are not handed on with
      // the player.
      player.numbered = {};
    }
    return sorted;
  }

  // A course of single games made into one through each game, in game order (two records of
  // one game, at two positions, as one point).
  static void Accumulate(std::vector<CoursePoint>& course) {
    auto before = [](const CoursePoint& a, const CoursePoint& b) { return a.gameValue < b.gameValue; };
    if (!std::is_sorted(course.begin(), course.end(), before)) std::stable_sort(course.begin(), course.end(), before);
    std::vector<CoursePoint> through;
    int64_t part = 0, whole = 0;
    for (const CoursePoint& point : course) {
      part += point.part;
      whole += point.whole;
      // A point for the same game replaces the last one with the larger totals. Game 3 with 1 of 4
      // and 0 of 1, then game 4 with 2 of 3, becomes 1 of 5 and 3 of 8.
      if (!through.empty() && through.back().gameValue == point.gameValue) {
        through.back() = {point.gameValue, part, whole};
      } else {
        through.push_back({point.gameValue, part, whole});
      }
    }
    course = std::move(through);
  }

 private:
  // True for the first record of a game number of the player. A number of digits and blanks
  // (each of three places one of eleven) is marked in the player's own table, any other in the
  // set of them all.
  bool FirstOf(PlayerTotals& player, std::size_t id, std::string_view number, uint32_t code) {
    const std::optional<std::size_t> place = DigitPlace(code);
    // The id fills the upper 32 bits and the game the lower 32, so equal game numbers of two
    // players do not collide.
    if (!place) return games_.Insert((static_cast<uint64_t>(id) << 32) | GameCodeOrText(number, code));
    // The table is made at the player's first number of digits and blanks; players without one
    // never need it.
    if (player.numbered.empty()) player.numbered.assign(kDigitPlaces, false);
    if (player.numbered[*place]) return false;
    player.numbered[*place] = true;
    return true;
  }

  // A game number the codes cannot tell apart from blank (longer than three bytes cannot be
  // in a player record) counts by its bytes.
  static uint64_t GameCodeOrText(std::string_view number, uint32_t code) {
    if (code != 0) return code;
    uint32_t bytes = 0;
    for (const char c : number) bytes = (bytes << 8) | static_cast<unsigned char>(c);
    // A code fills 24 bits, so the top bit of the 32 keeps these raw bytes from matching one.
    return (uint64_t{1} << 31) | bytes;
  }

  std::size_t IdOf(std::string_view stored) {
    const std::string shown = Collapsed(ShownText(stored));
    std::string key = shown;
    for (char& c : key) c = LowerAscii(c);
    // The size before the new player is added is that player's index, so ids_ and players_ must
    // grow together. Names that differ only in ASCII case or in runs of blanks share a key, and
    // the first spelling met is the one shown. Blank names all fall to one player, "(no name)".
    const auto [it, added] = ids_.try_emplace(key, players_.size());
    if (added) {
      PlayerTotals player;
      player.name = shown.empty() ? "(no name)" : shown;
      player.key = key;
      players_.push_back(std::move(player));
    }
    return it->second;
  }

  const SummaryParts& parts_;
  SeasonSummary& summary_;
  std::unordered_map<std::string, std::size_t> ids_;
  std::vector<PlayerTotals> players_;
  NumberSet games_;
};

void AddGameEntries(const RecordFile& file, std::vector<GameEntry>& games) {
  using namespace team;
  FigureRun<WildPitches - OurScore + 1> run(kGameFields, OurScore);
  auto at = [](int field) { return static_cast<std::size_t>(field - OurScore); };
  games.reserve(static_cast<std::size_t>(file.CountOfKind()));
  file.EachRecord([&](int n, std::string_view record) {
    const auto& v = run.Read(record);
    auto count = [&](int field) { return Count(v[at(field)].milli); };
    const std::string_view key = FieldOf(record, kGameFields[KeyName]);
    // The values are given by position, so their order must follow the members of GameEntry. A
    // record with the delete mark is still listed, with the mark passed on as the last value.
    GameEntry game{n,
                   ShownText(key),
                   "",
                   GameCode(key),
                   ShownText(FieldOf(record, kGameFields[GameDate])),
                   ShownText(FieldOf(record, kGameFields[OpponentName])),
                   ShownText(FieldOf(record, kGameFields[NextGameDate])),
                   ShownText(FieldOf(record, kGameFields[NextOpponent])),
                   GameValue(key),
                   count(OurScore),
                   count(TheirScore),
                   InningsOf(v[at(InningsPlayed)]).milliOuts,
                   count(AtBats),
                   count(Doubles),
                   count(Triples),
                   count(HomeRuns),
                   count(Hits),
                   count(RunsBattedIn),
                   count(Walks),
                   count(Errors),
                   count(PassedBalls),
                   count(HitsGivenUp),
                   count(EarnedRunsOpp),
                   count(WildPitches),
                   record[static_cast<std::size_t>(kGameFields[DeleteMark].offset)] == '*'};
    // Derived from the shown number, so it can be filled in only once the entry exists.
    game.key = GameKey(game.number);
    games.push_back(std::move(game));
  });
}

void AddPitcherFile(int number, const RecordFile& file, const SummaryParts& parts, SeasonSummary& summary) {
  using namespace pitcher;
  FigureRun<WildPitches - InningsPitched + 1> run(kPitcherFields, InningsPitched);
  auto at = [](int field) { return static_cast<std::size_t>(field - InningsPitched); };
  std::vector<CoursePoint>& course = summary.pitcherCourse[static_cast<std::size_t>(number - 1)];
  // A new axis for each file, so a restart of the numbers in one pitcher's file does not shift
  // another's.
  GameAxis axis(100);
  file.EachRecord([&](int, std::string_view record) {
    const auto& v = run.Read(record);
    const std::string_view gameNumber = FieldOf(record, kPitcherFields[GameNumber]);
    const int64_t outs = InningsOf(v[at(InningsPitched)]).milliOuts;
    // The pair is earned runs over thousandths of an out, still without the factor 27000 that
    // makes it an earned-run average.
    if (parts.course) course.push_back({axis.Place(GameValue(gameNumber)), Count(v[at(EarnedRuns)].milli), outs});
    const uint32_t code = GameCode(gameNumber);
    if (code != 0 && (parts.box || parts.boxOf == code)) {
      BoxPitching line{static_cast<uint8_t>(number),
                       {Narrow(outs), Narrow(Count(v[at(HitsGivenUp)].milli)), Narrow(Count(v[at(Walks)].milli)),
                        Narrow(Count(v[at(ExtraBaseHits)].milli)), Narrow(Count(v[at(EarnedRuns)].milli)),
                        Narrow(Count(v[at(WildPitches)].milli))}};
      summary.BoxFor(code).pitching.push_back(line);
    }
  });
  // Done after the walk, because records may lie out of game order; without the course the vector
  // is empty and stays so.
  PlayerTally::Accumulate(course);
}

}  // namespace

// Blanks inside the number are kept and only those around it go: " 12a " becomes "12A", and a
// number of blanks alone becomes empty.
std::string GameKey(std::string_view shown) {
  std::string key;
  for (const char c : shown) key += UpperAscii(c);
  const std::size_t first = key.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return key.substr(first, key.find_last_not_of(' ') - first + 1);
}

uint32_t GameCode(std::string_view stored) {
  std::size_t length = stored.size();
  auto blank = [&](std::size_t i) { return stored[i] == ' ' || stored[i] == '\0'; };
  while (length > 0 && blank(length - 1)) --length;
  // 0 is free to mean no code, since a packed code holds three nonzero bytes.
  if (length == 0 || length > 3) return 0;
  uint32_t code = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // Short numbers are padded with blanks on the right, so "7" gives 0x372020 whether its field
    // is two or three bytes wide. A leading blank is kept, and " 7" is therefore a different code.
    const char c = i < length && !blank(i) ? UpperAscii(stored[i]) : ' ';
    code = (code << 8) | static_cast<unsigned char>(c);
  }
  return code;
}

// Returns indexes into games, which itself stays in record order. The places are worked out once
// beforehand rather than at each comparison, and the stable sort keeps games of equal place in
// record order.
std::vector<std::size_t> SeasonSummary::PlayedOrder() const {
  std::vector<PlayedPlace> places(games.size());
  for (std::size_t i = 0; i < games.size(); ++i) places[i] = PlayedPlaceOf(games[i].number);
  std::vector<std::size_t> order(games.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return PlayedBefore(places[a], places[b]); });
  return order;
}

// Null means that there is no box to look in, but a result that is not null may still have no
// lines: once one numbered box exists, the others do too.
const BoxLines* SeasonSummary::BoxOf(const GameEntry& game) const {
  if (game.code == 0) return nullptr;
  if (const std::optional<std::size_t> place = DigitPlace(game.code))
    return *place < numberedBox_.size() ? &numberedBox_[*place] : nullptr;
  const auto it = otherBox_.find(game.code);
  return it == otherBox_.end() ? nullptr : &it->second;
}

BoxLines& SeasonSummary::BoxFor(uint32_t code) {
  if (const std::optional<std::size_t> place = DigitPlace(code)) {
    // The table gets its full size at once, so a reference returned earlier is not moved by a
    // later numbered game.
    if (numberedBox_.empty()) numberedBox_.resize(kDigitPlaces);
    return numberedBox_[*place];
  }
  return otherBox_[code];
}

SeasonSummary Summarize(Season& season, const SummaryParts& parts) {
  SeasonSummary summary;
  PlayerTally tally(parts, summary);
  FileReaders readers;
  if (parts.games) readers.games = [&](const RecordFile& file) { AddGameEntries(file, summary.games); };
  // Box lines refer to players by their place in the list, so asking for boxes brings in the
  // players as well.
  const bool players = parts.players || parts.box || parts.boxOf;
  if (players) readers.position = [&](int position, const RecordFile& file) { tally.Add(position, file); };
  if (parts.course || parts.box || parts.boxOf)
    readers.pitcher = [&](int number, const RecordFile& file) { AddPitcherFile(number, file, parts, summary); };
  // Without a need for the other files, FiguresOf stops after the game file.
  readers.gamesOnly = !parts.files && !players && !parts.course;
  // The callbacks run inside this call and fill summary through references; Finish has to wait
  // until it returns.
  summary.figures = FiguresOf(season, false, readers);
  if (players) summary.players = tally.Finish();
  return summary;
}

std::string PitcherLabel(const PitcherLine& line) {
  // Pitcher 3 without a name reads "Pitcher 3"; with a name, the number stands before it.
  return line.name.empty() ? fmt::format("Pitcher {}", line.number) : fmt::format("{} {}", line.number, line.name);
}

// There is no range check: position must be 1 to 12.
const char* PositionAbbreviation(int position) { return kAbbreviations[position - 1]; }

std::string PositionsPlayed(uint16_t mask) {
  std::string text;
  for (int p = 1; p <= player::kPositionCount; ++p)
    if (mask & (1u << (p - 1))) text += std::string(text.empty() ? "" : "/") + PositionAbbreviation(p);
  return text;
}

}  // namespace stats
