#pragma once
// The running totals every player game record carries: the game's figures added to the totals
// of the record before it, and the total bases, slugging percent and batting average derived
// from them.
#include "text/text.h"
#include "season/player_record.h"

namespace player {

// Adds the record's game figures into its totals (which must be those of the position's latest
// record, or blank) and derives the three figures. A total past 99 is stored without its sign
// blank ("100" to "999"); false, and the record untouched, when a total or the total bases
// would not fit its field even so.
bool UpdateTotals(PlayerRecord& record);

// records: whole records of a position file, in record order. Recomputes the totals and derived
// figures of record `first` (from 1) and of every record after it, each from its own game
// figures and the totals of the record before it (blank totals before record 1), in one pass.
// False when some record's totals would not fit; records is then partly recomputed and must
// be discarded.
bool RecomputeTotalsFrom(console::Bytes& records, int first);

}  // namespace player
