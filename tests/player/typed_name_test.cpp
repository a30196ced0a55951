// Names typed as a user types them on a terminal of a UTF-8 locale: a letter the files' code
// page holds is stored as its byte; a character it lacks is refused with the bell and leaves
// the field as it was, so that the name the user then types takes the old one's place.
#include <gtest/gtest.h>

#include <string_view>

#include "player_fixture.h"
#include "support/typed_keys.h"

namespace {

using namespace player;
using namespace player_test;

class TypedNameTest : public PlayerTest {
 protected:
  void Typing(std::string_view utf8) {
    for (const Bytes& key : testing_support::KeysOfTyping(utf8)) script.push_back(key);
  }
};

TEST_F(TypedNameTest, ANameTheFilesCannotHoldIsRefusedAloudAndNeverStored) {
  Select(2);
  Keys({"2"});
  Fields({"1"});
  Typing("José Müller");
  Keys({keys::kEnter});
  Skip(10);
  Keys({"Y", "2"});
  Fields({"2"});
  // The second game offers the name typed for the first; the kanji ring four bells.
  const std::size_t offered = KeysRead();
  int bellsBefore = -1, bellsAfter = -1;
  Then([&] { bellsBefore = backend.bells; });
  Typing("山田太郎");
  const std::size_t refused = KeysRead();
  Then([&] { bellsAfter = backend.bells; });
  Typing("Yamada Taro");
  Keys({keys::kEnter});
  Skip(10);
  Keys({"Y"});
  EXPECT_FALSE(Run());

  const Bytes label = "      Player's Name: ";
  EXPECT_EQ(ShownRow(offered, 6), ScreenRow({{20, label}, {42, "Jos\x82 M\x81ller"}}));
  EXPECT_EQ(bellsBefore, 0);
  EXPECT_EQ(bellsAfter, 4);
  EXPECT_EQ(ShownRow(refused, 6), ShownRow(offered, 6));
  EXPECT_EQ(ShownRow(refused + 1, 6), ScreenRow({{20, label}, {42, "Y"}}));
  EXPECT_EQ(backend.bells, 4);

  const Bytes file = ReadPosition(2);
  ASSERT_EQ(file.size(), 2u * kPlayerRecordLength);
  EXPECT_EQ(RecordOf(file, 1).Get(PlayerName), "Jos\x82 M\x81ller" + Bytes(14, ' '));
  EXPECT_EQ(RecordOf(file, 2).Get(PlayerName), "Yamada Taro" + Bytes(14, ' '));
  EXPECT_EQ(RecordOf(file, 2).Get(GameNumber), "2  ");
}

}  // namespace
