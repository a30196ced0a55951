#pragma once
// The 130-byte game record of "DralGame.DAT" and the one record buffer the program works on.
#include <iterator>
#include <utility>

#include "season/fixed_record.h"

namespace team {

constexpr int kGameRecordLength = 130;

enum GameField {
  KeyName, GameDate, OpponentName, OurScore, TheirScore, InningsPlayed, AtBats, Doubles,
  Triples, HomeRuns, Hits, RunsBattedIn, Walks, Errors, PassedBalls, HitsGivenUp,
  EarnedRunsOpp, WildPitches, NextGameDate, NextOpponent, Reserved, DeleteMark,
  kGameFieldCount
};

inline constexpr kit::FieldLayout kGameFields[] = {
    {0, 5, "keyName"},         {5, 8, "gameDate"},       {13, 20, "opponentName"},
    {33, 4, "ourScore"},       {37, 4, "theirScore"},    {41, 4, "inningsPlayed"},
    {45, 4, "atBats"},         {49, 4, "doubles"},       {53, 4, "triples"},
    {57, 4, "homeRuns"},       {61, 4, "hits"},          {65, 4, "runsBattedIn"},
    {69, 4, "walks"},          {73, 4, "errors"},        {77, 4, "passedBalls"},
    {81, 4, "hitsGivenUp"},    {85, 4, "earnedRunsOpp"}, {89, 4, "wildPitches"},
    {93, 8, "nextGameDate"},   {101, 20, "nextOpponent"},
    {121, 8, "reserved"},      {129, 1, "deleteMark"},
};
static_assert(std::size(kGameFields) == kGameFieldCount);
static_assert(kit::IsContiguous(kGameFields, kGameRecordLength));

inline constexpr kit::RecordLayout kGameLayout{kGameRecordLength, kGameFields};

struct GameRecord : kit::FixedRecord {
  GameRecord() : FixedRecord(kGameLayout) {}
  explicit GameRecord(console::Bytes stored) : FixedRecord(kGameLayout) { bytes = std::move(stored); }
  // Blanks the twenty fields from the key to the next opponent; reserved bytes and the mark stay.
  void ClearFields() { Clear(KeyName, NextOpponent); }
  bool IsMarked() const { return bytes[kGameFields[DeleteMark].offset] == '*'; }
};

}  // namespace team
