#pragma once
// The games to come as an iCalendar file (RFC 5545): each next game a game record names (its
// date and opponent, each pair once) that no game record has been played as, an all-day event
// "vs Owls". An event's UID is made of its date and opponent alone, so that a calendar that
// takes the file again updates its events instead of adding them twice.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dralstat/output.h"
#include "season/season_summary.h"

namespace stats {

struct CalendarDate {
  int year, month, day;
  bool operator==(const CalendarDate&) const = default;
  auto operator<=>(const CalendarDate&) const = default;
};

// A date as the game form takes it, month first: "04/08/24", "4-8-2024", "04.08.24"; a two-digit
// year is of the 2000s. None for a text that is no date; why, when asked, says what is wrong
// with it ("is not a date of the form MM/DD/YY", "names a day that does not exist").
std::optional<CalendarDate> ParseGameDate(std::string_view text, std::string* why = nullptr);

struct ComingGame {
  CalendarDate date;
  std::string opponent;  // as the first record naming it spells it
  std::string uid;
};

// The games to come, by date; what the records name that is not a date goes to warnings.
std::vector<ComingGame> ComingGames(const SeasonSummary& season, std::vector<std::string>& warnings);

// The calendar's text, stamped with the time given (seconds since 1970, UTC).
std::string CalendarText(const std::vector<ComingGame>& games, long long stamp);

int ScheduleCommand(const std::string& folder, const std::string& output, Streams& streams);

}  // namespace stats
