/*
 * Holds the list of report sections, each tying a key and a title to the data it needs and the
 * function that writes its lines. A caller finds its sections, merges their needs with NeedsOf,
 * has the season summarized once for them, and then calls each section's function with a width and
 * a sink. The functions keep no state between calls.
 */
#include "dralstat/report_sections.h"

#include <array>

#include "dralstat/game_log.h"
#include "dralstat/leader_lines.h"
#include "dralstat/player_tables.h"

namespace stats {

namespace {

void Team(const SeasonSummary& season, const ReportOptions&, std::size_t width, const LineSink& sink) {
  TableLines(SourceOf(TeamTable(season.figures)), width, sink);
}

// A table, then the line naming those without a game.
void WithNoGamesLine(const ReportTable& table, const std::vector<std::string>& none, std::size_t width,
                     const LineSink& sink) {
  TableLines(SourceOf(table), width, sink);
  // Without names the section ends with the table alone, with no further blank line.
  if (none.empty()) return;
  WrappedLines(NoGamesYet(none), width, sink);
  sink("");
}

void Positions(const SeasonSummary& season, const ReportOptions&, std::size_t width, const LineSink& sink) {
  WithNoGamesLine(BattingTable(season.figures), PositionsWithoutGames(season.figures), width, sink);
}

void Players(const SeasonSummary& season, const ReportOptions&, std::size_t width, const LineSink& sink) {
  const TableSource table = PlayersTable(season);
  // A table without rows would be headings over nothing, so the title and a sentence take its
  // place.
  if (table.rows == 0) {
    sink(table.title);
    sink("No player records yet.");
    sink("");
    return;
  }
  TableLines(table, width, sink);
}

void Pitchers(const SeasonSummary& season, const ReportOptions&, std::size_t width, const LineSink& sink) {
  WithNoGamesLine(PitchingTable(season.figures), PitchersWithoutGames(season.figures), width, sink);
}

// Only these three parts are set; the others keep the defaults of SummaryParts.
SummaryParts Parts(bool games, bool players, bool files = true) {
  SummaryParts parts;
  parts.games = games;
  parts.players = players;
  parts.files = files;
  return parts;
}

// The order here is the order in which ReportSections hands them out. Only the game log does
// without the files, and it alone asks for the games.
const std::array<ReportSection, 6> kSections = {{
    {"team", "Team", Parts(false, false), Team},
    {"positions", "Batting and fielding by position", Parts(false, false), Positions},
    {"players", "Batting by player", Parts(false, true), Players},
    {"pitchers", "Pitching", Parts(false, false), Pitchers},
    {"leaders", "Leaders", Parts(false, true), LeaderLines},
    {"games", "Game log", Parts(true, false, false), GameLogLines},
}};

}  // namespace

std::span<const ReportSection> ReportSections() { return kSections; }

// The key is compared as text and must match in case too: "Team" finds nothing.
const ReportSection* FindSection(std::string_view key) {
  for (const ReportSection& section : kSections)
    if (key == section.key) return &section;
  return nullptr;
}

SummaryParts NeedsOf(std::span<const ReportSection* const> sections) {
  SummaryParts parts;
  // Cleared first, so that it is true only if some section asks for it: "games" alone leaves it
  // false, "games" with "team" sets it.
  parts.files = false;
  for (const ReportSection* section : sections) {
    parts.files = parts.files || section->needs.files;
    parts.games = parts.games || section->needs.games;
    parts.players = parts.players || section->needs.players;
    parts.course = parts.course || section->needs.course;
    parts.box = parts.box || section->needs.box;
  }
  return parts;
}

void TitleLines(std::size_t width, const LineSink& sink) {
  const std::string title = "SEASON REPORT";
  // The width must be at least the title's 13 characters, as the subtraction is unsigned. At 80
  // columns the title starts after (80 - 13) / 2 = 33 blanks.
  sink(std::string((width - title.size()) / 2, ' ') + title);
  sink("");
}

void NoteLines(std::size_t width, const LineSink& sink) {
  WrappedLines("A ratio without a divisor (no at-bats, no innings) shows \"-\".", width, sink);
}

}  // namespace stats
