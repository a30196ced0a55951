#include "season/played_order.h"

#include "season/figure_value.h"
#include "season/season_summary.h"

namespace stats {

PlayedPlace PlayedPlaceOf(std::string_view number) {
  PlayedPlace place;
  place.key = GameKey(number);
  // Zero bytes of a field never typed into read as blanks.
  std::string shown(number);
  for (char& c : shown)
    if (c == '\0') c = ' ';
  const FigureValue value = ReadFigure(shown);
  place.text = place.key.empty() || !value.number;
  place.milli = value.milli;
  return place;
}

bool PlayedBefore(const PlayedPlace& a, const PlayedPlace& b) {
  if (a.text != b.text) return b.text;
  if (!a.text) return a.milli < b.milli;
  return a.key < b.key;
}

}  // namespace stats
