/*
 * Checks records made of fixed-width text fields: the layout test at compile time, cutting and
 * filling of fields, number formatting, rounding, and adding figures to totals held in the same
 * record. The last tests combine these parts, since a total is read as a number, increased and
 * written back as text of its field's width, or the whole record stays as it was.
 */
#include <gtest/gtest.h>

#include "season/fixed_record.h"
#include "season/running_totals.h"

namespace {

using console::Bytes;

// Each entry gives offset, width and name. Here 0+3=3, 3+5=8 and 8+2=10, so the fields meet end to
// end and fill a record of 10.
constexpr kit::FieldLayout kGood[] = {{0, 3, "key"}, {3, 5, "name"}, {8, 2, "figure"}};
constexpr kit::FieldLayout kGap[] = {{0, 3, "key"}, {4, 5, "name"}};
constexpr kit::FieldLayout kOverlap[] = {{0, 3, "key"}, {2, 5, "name"}};
constexpr kit::FieldLayout kEmpty[] = {{0, 3, "key"}, {3, 0, "name"}, {3, 2, "figure"}};
static_assert(kit::IsContiguous(kGood, 10));
static_assert(!kit::IsContiguous(kGood, 11), "a record longer than its fields");
static_assert(!kit::IsContiguous(kGap, 9), "a gap between fields");
static_assert(!kit::IsContiguous(kOverlap, 7), "overlapping fields");
static_assert(!kit::IsContiguous(kEmpty, 5), "a field of no width");

constexpr kit::RecordLayout kLayout{10, kGood};

TEST(FixedRecord, FieldsAreCutOrFilledAndReadBack) {
  kit::FixedRecord r(kLayout);
  EXPECT_EQ(r.bytes, Bytes(10, '\0'));  // a new buffer is zero bytes, not blanks
  r.Set(0, "12");
  // The field is five wide, so the name is cut to Garci, while the shorter 12 above is filled with
  // a blank.
  r.Set(1, "Garciaparra");
  r.Set(2, "4x");
  EXPECT_EQ(r.bytes, "12 Garci4x");
  EXPECT_EQ(r.Get(0), "12 ");
  EXPECT_EQ(r.Trimmed(0), "12");
  EXPECT_EQ(r.Value(2), 4);
  // Both numbers are field indexes and the range includes the last, so name and figure turn blank
  // and the key stays.
  r.Clear(1, 2);
  EXPECT_EQ(r.bytes, "12        ");
  EXPECT_EQ(r.Value(2), 0);
}

// In width 3, values up to 99 keep a blank in the sign place and 100 to 999 use it for a digit. A
// minus sign cannot be dropped, so -99 fits and -100 does not. The text is not filled up to the
// width: 7 gives two characters.
TEST(WholeNumberText, SignPlaceWhileItFitsThenDigitsAloneThenNothing) {
  const struct {
    int value, width;
    std::optional<Bytes> text;
  } cases[] = {
      {7, 3, " 7"},     {99, 3, " 99"},   {100, 3, "100"},  {999, 3, "999"},
      {1000, 3, {}},    {-99, 3, "-99"},  {-100, 3, {}},    {0, 3, " 0"},
      {9999, 4, "9999"}, {999, 4, " 999"}, {10000, 4, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::WholeNumberText(c.value, c.width), c.text) << c.value;
}

TEST(AddRounded, HalvesGoToTheEvenNeighbourAndTheRangeIsSigned16Bit) {
  EXPECT_EQ(kit::AddRounded(10, 0.5), 10);
  EXPECT_EQ(kit::AddRounded(11, 0.5), 12);
  EXPECT_EQ(kit::AddRounded(32766, 1), 32767);
  EXPECT_EQ(kit::AddRounded(32767, 1), std::nullopt);
  EXPECT_EQ(kit::AddRounded(-32768, 0), -32768);
}

// Totals carried in the record: key, three figures, three totals of 3 characters each.
constexpr kit::FieldLayout kCarried[] = {{0, 3, "key"},    {3, 3, "a"},      {6, 3, "b"},
                                         {9, 3, "c"},      {12, 3, "totalA"}, {15, 3, "totalB"},
                                         {18, 3, "totalC"}};
static_assert(kit::IsContiguous(kCarried, 21));
constexpr kit::RecordLayout kCarriedLayout{21, kCarried};
// Each pair names the total's field index first, then the figure's.
constexpr kit::TotalPair kPairs[] = {{4, 1}, {5, 2}, {6, 3}};

TEST(AddFiguresToTotals, EachTotalGrowsByItsFigure) {
  kit::FixedRecord r(kCarriedLayout);
  // Traced by pair: 10+3 gives 13, 98+2 gives 100 without a sign blank, and a blank total plus x
  // counts as 0+0.
  r.bytes = "1  3  2a x  " " 10" " 98" "   ";
  ASSERT_TRUE(kit::AddFiguresToTotals(r, kPairs));
  EXPECT_EQ(r.bytes, "1  3  2a x  " " 13" "100" " 0 ");
}

TEST(AddFiguresToTotals, ASumThatCannotFitLeavesTheRecordAlone) {
  kit::FixedRecord r(kCarriedLayout);
  // The first total could take its figure (5+1), but the second would reach 1000, so the first sum
  // must not be kept either.
  r.bytes = "1  1  1  1   5 999  7 ";
  const Bytes before = r.bytes;
  EXPECT_FALSE(kit::AddFiguresToTotals(r, kPairs));
  EXPECT_EQ(r.bytes, before);
}

}  // namespace
