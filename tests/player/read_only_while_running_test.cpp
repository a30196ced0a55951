// A position file the user makes read-only while DralPlyr runs: a post or an edit is answered as
// write-protected and leaves the file as it was, the same file with the same mode; once the
// protection is off, the retry goes through, once.
#include <gtest/gtest.h>

#include <vector>

#include "season/game_totals.h"
#include "player_fixture.h"
#include "support/case_names.h"

namespace {

using namespace player_test;
using testing_support::ReadOnlyWrite;

// Position 2 chosen, then the keys of the screen.
std::vector<Bytes> AtCatcher(std::vector<Bytes> keys) {
  keys.insert(keys.begin(), {"1", "2", console::keys::kEnter});
  return keys;
}

std::vector<Bytes> Enters(std::vector<Bytes> first, int count) {
  first.insert(first.end(), static_cast<std::size_t>(count), console::keys::kEnter);
  return first;
}

const ReadOnlyWrite kWrites[] = {
    {"post", "Catcher.Ran", AtCatcher(Enters({"2", "3", console::keys::kEnter, "Kim"}, 11)), "Y"},
    {"edit", "Catcher.Ran", AtCatcher(Enters({"3", "e", "Kim Lee"}, 11)), console::keys::kEnter},
};

class ReadOnlyWhileRunningTest : public PlayerTest, public ::testing::WithParamInterface<ReadOnlyWrite> {};

TEST_P(ReadOnlyWhileRunningTest, TheWriteIsRefusedUntilTheProtectionIsOff) {
  ExpectRefusedUntilWritable(player::RunDralPlyr, [&] {
    player::PlayerRecord first = Player("1", {{player::PlayerName, "Kim"}, {player::PositionPlayed, "Catcher"},
                                              {player::GameAtBats, "4"}, {player::HitsInGame, "1"}});
    ASSERT_TRUE(player::UpdateTotals(first));
    WritePosition(2, {first});
  }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Writes, ReadOnlyWhileRunningTest, ::testing::ValuesIn(kWrites),
                         testing_support::NameByWhat{});

}  // namespace
