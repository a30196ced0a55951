#pragma once
// The 60-byte pitcher game record of "Pitcher1.Ran" to "Pitcher6.Ran": the figures of one game
// and the pitcher's running totals through it.
#include <iterator>
#include <span>
#include <utility>

#include "season/fixed_record.h"
#include "season/running_totals.h"

namespace pitcher {

constexpr int kPitcherRecordLength = 60;

enum PitcherField {
  PitcherName, GameNumber, GameAppearance, InningsPitched, HitsGivenUp, ExtraBaseHits, Walks,
  EarnedRuns, WildPitches, TotalInnings, TotalHits, TotalWalks, TotalExtraBaseHits,
  TotalWildPitches, TotalEarnedRuns, Reserved,
  kPitcherFieldCount
};

inline constexpr kit::FieldLayout kPitcherFields[] = {
    {0, 24, "pitcherName"},        {24, 3, "gameNumber"},      {27, 2, "gameAppearance"},
    {29, 2, "inningsPitched"},     {31, 2, "hitsGivenUp"},     {33, 2, "extraBaseHits"},
    {35, 2, "walks"},              {37, 2, "earnedRuns"},      {39, 2, "wildPitches"},
    {41, 3, "totalInnings"},       {44, 3, "totalHits"},       {47, 3, "totalWalks"},
    {50, 3, "totalExtraBaseHits"}, {53, 3, "totalWildPitches"}, {56, 3, "totalEarnedRuns"},
    {59, 1, "reserved"},
};
static_assert(std::size(kPitcherFields) == kPitcherFieldCount);
static_assert(kit::IsContiguous(kPitcherFields, kPitcherRecordLength));

inline constexpr kit::RecordLayout kPitcherLayout{kPitcherRecordLength, kPitcherFields};

// The key of the index is the game number.
constexpr int kKeyOffset = kPitcherFields[GameNumber].offset;
constexpr int kKeyLength = kPitcherFields[GameNumber].width;

// Each running total and the game figure added into it, in the order they are added.
inline constexpr kit::TotalPair kTotalPairs[] = {
    {TotalInnings, InningsPitched},         {TotalHits, HitsGivenUp},
    {TotalWalks, Walks},                    {TotalExtraBaseHits, ExtraBaseHits},
    {TotalWildPitches, WildPitches},        {TotalEarnedRuns, EarnedRuns},
};

struct PitcherGameRecord : kit::FixedRecord {
  PitcherGameRecord() : FixedRecord(kPitcherLayout) {}
  explicit PitcherGameRecord(console::Bytes stored) : FixedRecord(kPitcherLayout) {
    bytes = std::move(stored);
  }
  // Blanks the name, the game number and the seven figures; the totals and the reserved byte
  // stay, so that the next game adds onto the totals the buffer holds.
  void ClearGameFields() { Clear(PitcherName, WildPitches); }
  void ClearTotals() { Clear(TotalInnings, TotalEarnedRuns); }
  // The six totals taken over from another record (the pitcher's latest).
  void CopyTotalsFrom(const kit::FixedRecord& latest) {
    for (const kit::TotalPair& pair : kTotalPairs) Set(pair.total, latest.Get(pair.total));
  }
};

// Adds the game's figures into the running totals. A total from 100 to 999 is stored without
// its sign blank so that it fits its three characters; false, and the record untouched, when a
// total would pass 999 or fall below -99.
inline bool AddGameToTotals(PitcherGameRecord& record) {
  return kit::AddFiguresToTotals(record, kTotalPairs);
}

}  // namespace pitcher
