/*
 * Works out which games are still to come and writes them as a calendar. ScheduleCommand loads and
 * summarizes the season, ComingGames compares the next games named with those played, and
 * CalendarText builds the events through libical before the text is delivered. The form that
 * Matched gives an opponent serves both the comparison and the UID. A change to it therefore
 * changes UIDs, and calendars that already hold the events would no longer know them again.
 */
#include "dralstat/schedule.h"

#include <fmt/format.h>
#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>

#include "dralstat/commands.h"

namespace stats {

namespace {

// Letters in one case and each run of blanks as one: how an opponent is matched.
std::string Matched(std::string_view text) {
  // Example: "  East   Side " becomes "east side". Blanks at the front are dropped because nothing
  // has been written yet. Only A to Z change case; other bytes, such as those of UTF-8 letters,
  // pass as they are.
  std::string out;
  for (const char c : text) {
    if (c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string Uid(const CalendarDate& date, const std::string& opponent) {
  // FNV-1a of the opponent as it is matched: the same game has the same UID in every run.
  uint64_t hash = 0xcbf29ce484222325ULL;
  // The bytes are read as unsigned, so that a character above 127 gives the same hash whether or
  // not plain char is signed.
  for (const unsigned char c : Matched(opponent)) hash = (hash ^ c) * 0x100000001b3ULL;
  return fmt::format("{:04}{:02}{:02}-{:016x}@dralstat", date.year, date.month, date.day, hash);
}

// The time the calendar is stamped with: SOURCE_DATE_EPOCH when it is set (a build or test
// that wants the same bytes each run), else now.
long long Stamp() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long value = std::strtoll(epoch, &end, 10);
    // The whole text must be a number: "12x" stops at the x and an empty text reads no digit, so
    // both fall back to the present time.
    if (end != epoch && *end == '\0' && value >= 0) return value;
  }
  return static_cast<long long>(std::time(nullptr));
}

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

}  // namespace

std::optional<CalendarDate> ParseGameDate(std::string_view text, std::string* why) {
  auto none = [why](const char* problem) -> std::optional<CalendarDate> {
    if (why != nullptr) *why = problem;
    return std::nullopt;
  };
  constexpr const char* kNoForm = "is not a date of the form MM/DD/YY";
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Month, day, year. Digits are counted apart from the values, as a value does not show its
  // leading zeros.
  int parts[3] = {0, 0, 0};
  std::size_t digits[3] = {0, 0, 0};
  int part = 0;
  char separator = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      // The limit of four digits also keeps the value well within an int.
      if (++digits[part] > 4) return none(kNoForm);
      parts[part] = parts[part] * 10 + (c - '0');
    } else if ((c == '/' || c == '-' || c == '.') && part < 2 && digits[part] > 0 && (separator == 0 || c == separator)) {
      // The first separator binds the second: "4-8/24" is refused.
      separator = c;
      ++part;
    } else {
      return none(kNoForm);
    }
  }
  // Both separators are needed, and a year of one or three digits is refused, as in "4/8/124".
  if (part != 2 || digits[0] > 2 || digits[1] > 2 || (digits[2] != 2 && digits[2] != 4)) return none(kNoForm);
  CalendarDate date{digits[2] == 2 ? 2000 + parts[2] : parts[2], parts[0], parts[1]};
  if (date.month < 1 || date.month > 12) return none("names a month that does not exist");
  // The month is checked before this, as the number of its days depends on it. 02/29/24 passes,
  // 02/29/23 does not.
  if (date.day < 1 || date.day > icaltime_days_in_month(date.month, date.year))
    return none("names a day that does not exist");
  return date;
}

std::vector<ComingGame> ComingGames(const SeasonSummary& season, std::vector<std::string>& warnings) {
  std::set<std::pair<CalendarDate, std::string>> played, named;
  // All games played are gathered before any next game is looked at, so a game recorded later in
  // the list still rules out the one announced. A played game whose date cannot be read is passed
  // over here without a warning.
  for (const GameEntry& game : season.games)
    if (const std::optional<CalendarDate> date = ParseGameDate(game.date)) played.insert({*date, Matched(game.opponent)});
  std::vector<ComingGame> coming;
  for (const GameEntry& game : season.games) {
    // A record that names nothing is normal and gets no warning. An opponent without a date goes
    // on and is warned about, since an empty text is no date.
    if (game.nextDate.empty() && game.nextOpponent.empty()) continue;
    std::string why;
    const std::optional<CalendarDate> date = ParseGameDate(game.nextDate, &why);
    if (!date) {
      warnings.push_back(fmt::format("game {}: the next game's date \"{}\" {}; left out", game.number, game.nextDate, why));
      continue;
    }
    const std::pair<CalendarDate, std::string> key{*date, Matched(game.nextOpponent)};
    // The insert fails for a pair already named, so "Owls" and "owls " on one day make one event,
    // spelled as in the first record.
    if (played.contains(key) || !named.insert(key).second) continue;
    coming.push_back({*date, game.nextOpponent, Uid(*date, game.nextOpponent)});
  }
  // Games on the same day stay in record order.
  std::stable_sort(coming.begin(), coming.end(), [](const ComingGame& a, const ComingGame& b) { return a.date < b.date; });
  return coming;
}

std::string CalendarText(const std::vector<ComingGame>& games, long long stamp) {
  // Frees the calendar on leaving, and with it the events added to it.
  const std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Dral Season Stats//dralstat//EN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  const icaltimetype now = icaltime_from_timet_with_zone(static_cast<time_t>(stamp), 0, icaltimezone_get_utc_timezone());
  for (const ComingGame& game : games) {
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    // A date without a time of day is what makes the event last all day.
    icaltimetype start = icaltime_null_date();
    start.year = game.date.year;
    start.month = game.date.month;
    start.day = game.date.day;
    icaltimetype end = start;
    // The end of an event is exclusive, so a one-day event ends on the next day. The adjustment
    // carries over months and years: April 30 gives May 1.
    icaltime_adjust(&end, 1, 0, 0, 0);
    icalcomponent_add_property(event, icalproperty_new_uid(game.uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(now));
    icalcomponent_add_property(event, icalproperty_new_dtstart(start));
    icalcomponent_add_property(event, icalproperty_new_dtend(end));
    const std::string summary = game.opponent.empty() ? "Next game" : "vs " + game.opponent;
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    // The event does not mark the day as busy.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    // From here the calendar owns the event, so it must not be freed on its own.
    icalcomponent_add_component(calendar.get(), event);
  }
  // This form of the call hands the buffer to the caller, who must free it with libical's own
  // function once the text is copied.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string out(text);
  icalmemory_free_buffer(text);
  return out;
}

int ScheduleCommand(const std::string& folder, const std::string& output, Streams& streams) {
  Season season = LoadWithWarnings(folder, streams.err);
  SummaryParts parts;
  parts.games = true;
  // The game records alone are enough for this command.
  parts.files = false;
  const SeasonSummary summary = Summarize(season, parts);
  std::vector<std::string> warnings;
  const std::vector<ComingGame> games = ComingGames(summary, warnings);
  // Printed before the check for an empty list, so that dates that could not be read are reported
  // even when no game is left.
  for (const std::string& w : warnings) streams.err << "dralstat: schedule: " << w << '\n';
  // A calendar must hold at least one event: without a game to come there is none to write.
  if (games.empty()) {
    streams.err << "dralstat: schedule: no games to come; no calendar written\n";
    // Nothing to come is not a failure, and the output is left untouched.
    return 0;
  }
  const std::string text = CalendarText(games, Stamp());
  if (!Deliver(output, streams, [&](Output& out) { out.Write(text); })) return 1;
  if (output != "-")
    streams.err << fmt::format("dralstat: wrote {} ({} game{})\n", output, games.size(), games.size() == 1 ? "" : "s");
  return 0;
}

}  // namespace stats
