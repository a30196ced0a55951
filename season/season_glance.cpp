/*
 * Builds a short view of the season from the game file: the team figures, the last game played and
 * the next game which that record names. GlanceOf takes the figures from TeamFiguresOf, then walks
 * the records itself to find the last one in the order played. The scores are rounded as the
 * figures round them, so both agree.
 */
#include "season/season_glance.h"

#include "season/figure_value.h"
#include "season/played_order.h"
#include "season/game_record.h"

namespace stats {

namespace {

console::Bytes Stored(std::string_view record, team::GameField field) {
  const kit::FieldLayout& f = team::kGameFields[field];
  console::Bytes text(record.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width)));
  // A field never typed into holds zero bytes, which show as blanks.
  for (char& c : text)
    if (c == '\0') c = ' ';
  return console::TrimRight(text);
}

// A score as the figures count it.
int64_t Score(std::string_view record, team::GameField field) {
  const kit::FieldLayout& f = team::kGameFields[field];
  return AddRounded(0, ReadFigure(record.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width))).milli);
}

}  // namespace

SeasonGlance GlanceOf(Season& season) {
  SeasonGlance glance;
  RecordFile& games = season.games;
  // TeamFiguresOf opens the same file again inside this one, so the two overlap; this one must
  // outlive the record views read further down.
  const OpenFile open(season, games);
  glance.team = TeamFiguresOf(season);
  glance.problem = games.error;
  glance.leftOut = static_cast<int>(games.foreign.size());
  glance.gameFile = games.shown;
  // The last game played: the one last in the order played (of two the same, the later record).
  int latest = 0;
  PlayedPlace last;
  std::size_t nextForeign = 0;
  for (int n = 1; n <= games.Count(); ++n) {
    while (nextForeign < games.foreign.size() && games.foreign[nextForeign] < n) ++nextForeign;
    if (nextForeign < games.foreign.size() && games.foreign[nextForeign] == n) continue;
    const kit::FieldLayout& key = team::kGameFields[team::KeyName];
    PlayedPlace place = PlayedPlaceOf(games.Record(n).substr(static_cast<std::size_t>(key.offset), static_cast<std::size_t>(key.width)));
    if (latest == 0 || !PlayedBefore(place, last)) {
      latest = n;
      last = std::move(place);
    }
  }
  // Without a game record, last and next stay unset, but the team figures, problem and leftOut are
  // already filled in.
  if (latest == 0) return glance;
  const std::string_view record = games.Record(latest);
  glance.last = GameResult{Stored(record, team::GameDate), Stored(record, team::OpponentName),
                           Score(record, team::OurScore), Score(record, team::TheirScore)};
  NextGame next{Stored(record, team::NextGameDate), Stored(record, team::NextOpponent)};
  if (!next.date.empty() || !next.opponent.empty()) glance.next = next;
  return glance;
}

}  // namespace stats
