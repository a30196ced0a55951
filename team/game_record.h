#pragma once
// The 130-byte game record of "DralGame.DAT" and the one record buffer the program works on.
#include <array>

#include "console/text.h"

namespace team {

constexpr int kGameRecordLength = 130;

enum GameField {
  KeyName, GameDate, OpponentName, OurScore, TheirScore, InningsPlayed, AtBats, Doubles,
  Triples, HomeRuns, Hits, RunsBattedIn, Walks, Errors, PassedBalls, HitsGivenUp,
  EarnedRunsOpp, WildPitches, NextGameDate, NextOpponent, Reserved, DeleteMark,
  kGameFieldCount
};

struct FieldLayout {
  int offset;
  int length;
};

constexpr std::array<FieldLayout, kGameFieldCount> kGameLayout = {{
    {0, 5}, {5, 8}, {13, 20},                                      // key, date, opponent
    {33, 4}, {37, 4}, {41, 4}, {45, 4}, {49, 4}, {53, 4}, {57, 4},  // figures
    {61, 4}, {65, 4}, {69, 4}, {73, 4}, {77, 4}, {81, 4}, {85, 4},
    {89, 4},
    {93, 8}, {101, 20},                                             // next game
    {121, 8}, {129, 1},                                             // reserved, mark
}};

struct GameRecord {
  // A new buffer holds zero bytes everywhere; they are not blanks.
  console::Bytes bytes = console::Bytes(kGameRecordLength, '\0');

  // The field's stored text, full width.
  console::Bytes Get(GameField field) const;
  // The field for editing: trailing blanks removed.
  console::Bytes Trimmed(GameField field) const;
  // Stores text left-justified, cut or blank-filled to the field width.
  void Set(GameField field, std::string_view text);
  // The figure's value: the number its text begins with.
  double Value(GameField field) const;
  // Blanks the twenty fields from the key to the next opponent; reserved bytes and the mark stay.
  void ClearFields();
  bool IsMarked() const { return bytes[kGameLayout[DeleteMark].offset] == '*'; }
};

}  // namespace team
