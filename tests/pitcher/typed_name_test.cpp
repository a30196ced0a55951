// Names typed as a user types them on a terminal of a UTF-8 locale, at the line prompts of the
// names and in the entry form: a letter the files' code page holds is stored as its byte; a
// character it lacks is refused with the bell, shows nothing and stores nothing.
#include <gtest/gtest.h>

#include <string_view>

#include "pitcher_fixture.h"
#include "support/typed_keys.h"

namespace {

using namespace pitcher;
using namespace pitcher_test;

class TypedNameTest : public PitcherTest {
 protected:
  void Typing(std::string_view utf8) {
    for (const Bytes& key : testing_support::KeysOfTyping(utf8)) script.push_back(key);
  }
};

TEST_F(TypedNameTest, ANameThePromptCannotStoreIsRefusedAloud) {
  Keys({"1", "1"});
  Typing("Zoë");
  Keys({keys::kEnter});
  int bells = -1;
  Typing("山田");
  const std::size_t refused = KeysTyped();
  Then([&] { bells = backend.bells; });
  Typing("Ødegård");
  Keys({keys::kEnter});
  for (int n = 3; n <= 6; ++n) Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_EQ(bells, 2);
  EXPECT_EQ(ShownRow(refused, 7), ScreenRow({{20, " 2 - Pitcher # 2 name: ? "}}));
  EXPECT_EQ(backend.bells, 3);  // and the O with a stroke
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"Zo\x89\",\"deg\x86rd\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(TypedNameTest, ANameTheFormCannotStoreIsRefusedAloudAndNeverStored) {
  Select("1");
  Keys({"3"});
  Fields({"1"});
  Typing("Zoë Müller");
  Keys({keys::kEnter});
  Skip(7);
  Keys({"Y", "3"});
  Fields({"2"});
  const std::size_t offered = KeysTyped();
  int bells = -1;
  Typing("😀山");
  const std::size_t refused = KeysTyped();
  Then([&] { bells = backend.bells; });
  Typing("Yamada");
  Keys({keys::kEnter});
  Skip(7);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  // The label is followed by the name the buffer holds (the game just added), the field over it.
  const Bytes name = "Zo\x89 M\x81ller";
  const Bytes row = ScreenRow({{10, "  Pitcher's name: "}, {28, name}, {29, name}});
  EXPECT_EQ(ShownRow(offered, 6), row);
  EXPECT_EQ(ShownRow(refused, 6), row);
  EXPECT_EQ(bells, 2);
  const Bytes file = ReadPitcher(1);
  ASSERT_EQ(file.size(), 2u * kPitcherRecordLength);
  EXPECT_EQ(PitcherGameRecord{file.substr(0, kPitcherRecordLength)}.Get(PitcherName), "Zo\x89 M\x81ller" + Bytes(14, ' '));
  EXPECT_EQ(PitcherGameRecord{file.substr(kPitcherRecordLength)}.Get(PitcherName), "Yamada" + Bytes(18, ' '));
}

}  // namespace
