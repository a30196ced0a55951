#pragma once
// The entry form's fields and moves, shared by the form and by the labels the browser draws.
#include <array>

#include "kit/entry_form.h"
#include "season/pitcher_record.h"
#include "pitcher/pitcher_state.h"

namespace pitcher {

// Labels at column 10, edited at column 29; the game number takes two characters into its
// three, the third staying blank.
inline constexpr std::array<kit::FormField, kFormFieldCount> kEntryFields = {{
    {5, 10, "     Game Number: ", 29, 2, GameNumber},
    {6, 10, "  Pitcher's name: ", 29, 24, PitcherName},
    {7, 10, " Game Appearance: ", 29, 2, GameAppearance},
    {8, 10, " Innings Pitched: ", 29, 2, InningsPitched},
    {9, 10, "            Hits: ", 29, 2, HitsGivenUp},
    {10, 10, " Extra Base Hits: ", 29, 2, ExtraBaseHits},
    {11, 10, "           Walks: ", 29, 2, Walks},
    {12, 10, "     Earned Runs: ", 29, 2, EarnedRuns},
    {13, 10, "    Wild Pitches: ", 29, 2, WildPitches},
}};

// Up on the game number goes to Earned Runs (field 8), not to the last field; PgUp goes to the
// game number and PgDn to Wild Pitches from every field.
inline constexpr kit::EntryForm kEntryForm{
    kEntryFields, {7, kit::PageMove::ToFirst, kit::PageMove::ToLast}};

}  // namespace pitcher
