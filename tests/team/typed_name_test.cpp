// Names typed as a user types them on a terminal of a UTF-8 locale: a letter the files' code
// page holds is stored as its byte; a character it lacks is refused with the bell and leaves
// the field as it was, so that the name the user then types takes the old one's place.
#include <gtest/gtest.h>

#include <string_view>

#include "support/typed_keys.h"
#include "team/team_fixture.h"

namespace {

using namespace team;
using namespace team_test;
namespace keys = console::keys;

class TypedNameTest : public TeamTest {
 protected:
  void Typing(std::string_view utf8) {
    for (const Bytes& key : testing_support::KeysOfTyping(utf8)) script.push_back(key);
  }
};

TEST_F(TypedNameTest, AnOpponentTheFilesCannotHoldIsRefusedAloudAndNeverStored) {
  Keys({"1"});
  Fields({"1", ""});
  Typing("Señores");
  Keys({keys::kEnter});
  Skip(17);
  Keys({"Y", "1"});
  Fields({"2", ""});
  const std::size_t offered = KeysTyped();
  int bells = -1;
  Typing("横浜");
  const std::size_t refused = KeysTyped();
  Then([&] { bells = backend.bells; });
  Typing("Bay Stars");
  Keys({keys::kEnter});
  Skip(17);
  Keys({"Y"});
  EXPECT_FALSE(Run());

  const Bytes row = ScreenRow({{2, "  Opponent's Name: "}, {20, "Se\xA4ores"}, {40, "        Our Score: "}});
  EXPECT_EQ(ShownRow(offered, 6), row);
  EXPECT_EQ(ShownRow(refused, 6), row);
  EXPECT_EQ(bells, 2);
  EXPECT_EQ(backend.bells, 2);
  const Bytes file = data.Read("DralGame.DAT");
  ASSERT_EQ(file.size(), 2u * kGameRecordLength);
  EXPECT_EQ(GameRecord{RecordOf(file, 1)}.Get(OpponentName), "Se\xA4ores" + Bytes(13, ' '));
  EXPECT_EQ(GameRecord{RecordOf(file, 2)}.Get(OpponentName), "Bay Stars" + Bytes(11, ' '));
}

}  // namespace
