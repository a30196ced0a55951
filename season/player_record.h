#pragma once
// The 112-byte game record of a position file: the game's figures as typed, the position's
// running totals up to and including that game, and the figures derived from the totals.
#include <iterator>
#include <utility>

#include "season/fixed_record.h"

namespace player {

constexpr int kPlayerRecordLength = 112;
constexpr int kGameNumberLength = 3;

enum PlayerField {
  GameNumber, PlayerName, PositionPlayed,
  // The ten game figures, in record order.
  GameAtBats, HitsInGame, Doubles, Triples, HomeRuns, RunsScored, RunsBattedIn, WalksReceived,
  ErrorsCommitted, PassedBalls,
  // The ten totals, in the same order as their game figures.
  TotalAtBats, TotalHits, TotalDoubles, TotalTriples, TotalHomeRuns, TotalRunsScored,
  RbisToDate, TotalWalks, TotalErrors, TotalPassedBalls,
  // Derived from the totals.
  TotalBases, SluggingPercent, BattingAverage,
  kPlayerFieldCount
};

inline constexpr kit::FieldLayout kPlayerFields[] = {
    {0, 3, "gameNumber"},         {3, 25, "playerName"},       {28, 12, "positionPlayed"},
    {40, 3, "gameAtBats"},        {43, 3, "hitsInGame"},       {46, 3, "doubles"},
    {49, 3, "triples"},           {52, 3, "homeRuns"},         {55, 3, "runsScored"},
    {58, 3, "runsBattedIn"},      {61, 3, "walksReceived"},    {64, 3, "errorsCommitted"},
    {67, 3, "passedBalls"},       {70, 3, "totalAtBats"},      {73, 3, "totalHits"},
    {76, 3, "totalDoubles"},      {79, 3, "totalTriples"},     {82, 3, "totalHomeRuns"},
    {85, 3, "totalRunsScored"},   {88, 3, "rbisToDate"},       {91, 3, "totalWalks"},
    {94, 3, "totalErrors"},       {97, 3, "totalPassedBalls"}, {100, 4, "totalBases"},
    {104, 4, "sluggingPercent"},  {108, 4, "battingAverage"},
};
static_assert(std::size(kPlayerFields) == kPlayerFieldCount);
static_assert(kit::IsContiguous(kPlayerFields, kPlayerRecordLength));

inline constexpr kit::RecordLayout kPlayerLayout{kPlayerRecordLength, kPlayerFields};

struct PlayerRecord : kit::FixedRecord {
  PlayerRecord() : FixedRecord(kPlayerLayout) {}
  explicit PlayerRecord(console::Bytes stored) : FixedRecord(kPlayerLayout) {
    bytes = std::move(stored);
  }
  // The player's name and the ten game figures; the game number, position, totals and derived
  // figures stay.
  void ClearGameFields() {
    Set(PlayerName, "");
    Clear(GameAtBats, PassedBalls);
  }
  // The ten totals; the derived figures stay.
  void ClearTotals() { Clear(TotalAtBats, TotalPassedBalls); }
};

}  // namespace player
