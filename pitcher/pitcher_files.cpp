#include <array>

#include "kit/error_trap.h"
#include "pitcher/pitcher_state.h"

namespace pitcher {

namespace {

constexpr std::array<const char*, kPitcherCount> kFileNames = {
    "Pitcher1.Ran", "Pitcher2.Ran", "Pitcher3.Ran", "Pitcher4.Ran", "Pitcher5.Ran", "Pitcher6.Ran",
};

}  // namespace

const char* PitcherFileName(int pitcher) { return kFileNames.at(static_cast<std::size_t>(pitcher - 1)); }

void OpenPitcherFile(PitcherState& state, int p) {
  console::Console& con = state.con();
  con.CloseAll();
  state.buffer.ClearGameFields();
  state.buffer.ClearTotals();
  state.selectedPitcher = p;
  state.file.emplace(PitcherFileName(p), p, kPitcherRecordLength, kKeyOffset, kKeyLength);
  try {
    // The latest record carries the season totals the next game is added to.
    if (std::optional<console::Bytes> latest = state.file->OpenAndIndex(con))
      state.buffer.bytes = *latest;
  } catch (const kit::FileRefused&) {
    // Another copy of the program works on this pitcher: none is selected here.
    state.selectedPitcher = 0;
    state.file.reset();
    throw;
  }
}

}  // namespace pitcher
