/*
 * Reads and writes the fields of a game record as fixed-length slices of one byte string, at the
 * offsets and lengths given by kGameLayout.
 */
#include "team/game_record.h"

#include "console/numbers.h"

namespace team {

using console::Bytes;

Bytes GameRecord::Get(GameField field) const {
  const FieldLayout& f = kGameLayout[field];
  return bytes.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.length));
}

Bytes GameRecord::Trimmed(GameField field) const { return console::TrimRight(Get(field)); }

void GameRecord::Set(GameField field, std::string_view text) {
  const FieldLayout& f = kGameLayout[field];
  // The text is brought to the field's exact length first; a shorter or longer one would shift the
  // fields behind it.
  bytes.replace(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.length),
                console::FixedText(text, static_cast<std::size_t>(f.length)));
}

double GameRecord::Value(GameField field) const { return console::NumberValue(Get(field)); }

void GameRecord::ClearFields() {
  for (int field = KeyName; field <= NextOpponent; ++field) Set(static_cast<GameField>(field), "");
}

}  // namespace team
