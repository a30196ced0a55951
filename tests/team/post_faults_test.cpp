// Disk faults at every guarded file operation of a post, twice each and then put right: the
// fault's message each time, and afterwards one stored record, the right totals and no journal.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "team/team_fixture.h"

namespace {

using namespace team_test;
using console::Operation;
namespace keys = console::keys;

class PostFaultsTest : public TeamTest {
 protected:
  void Post() {
    Keys({"1"});
    Text("3");
    for (int field = 0; field < team::kFormFieldCount; ++field) Keys({keys::kEnter});
    // The two fault messages are dismissed; keys no menu choice takes are harmless after them.
    Keys({"Y", "z", "z"});
  }
  struct Fault {
    int error;
    const char* message;
  };
  // The nth calls, from first to last, of an operation.
  struct Point {
    Operation kind;
    int first, last;
  };
  // Each fault at each point, struck there and at the next call too, on a fresh run of the script
  // that type lays out: the message shows, then check looks at the files.
  void AtEveryPoint(const std::vector<Fault>& faults, const std::vector<Point>& points,
                    const std::function<void()>& type, const std::function<void()>& check) {
    for (const Fault& fault : faults) {
      for (const Point& point : points) {
        for (int nth = point.first; nth <= point.last; ++nth) {
          SCOPED_TRACE(::testing::Message() << fault.message << " at " << static_cast<int>(point.kind)
                                            << " #" << nth);
          Restart();
          type();
          con->InjectFault(point.kind, fault.error, nth);
          con->InjectFault(point.kind, fault.error, nth + 1);
          EXPECT_FALSE(Run());
          EXPECT_GE(FirstShown(fault.message), 0);
          check();
        }
      }
    }
  }
  void Season() {
    WriteGames({Game("1", {{team::AtBats, "30"}, {team::Hits, "9"}}), Game("2")});
    WriteTotals(TotalsLine({2, 0, 30, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, ""));
  }
};

TEST_F(PostFaultsTest, EachFaultIsReportedAndThePostCompletesOnce) {
  Season();
  Post();
  EXPECT_FALSE(Run());
  const Bytes games = data.Read("DralGame.DAT"), totals = data.Read("DralGame.seq");
  ASSERT_EQ(games.size(), 3u * team::kGameRecordLength);

  // The operations of a post; the first Open of a run is the start-up's own.
  AtEveryPoint({{console::kDiskFull, "Disk full - Change disks and"},
                {console::kPermissionDenied, "Disk is write-protected - change disk and"},
                {console::kDiskMediaError, "Disk is faulty - replace disk and"}},
               {{Operation::Open, 2, 4}, {Operation::WriteRecord, 1, 2}, {Operation::Close, 1, 3},
                {Operation::Delete, 1, 1}},
               [&] {
                 Season();
                 Post();
               },
               [&] {
                 EXPECT_EQ(data.Read("DralGame.DAT"), games);
                 EXPECT_EQ(data.Read("DralGame.seq"), totals);
                 EXPECT_FALSE(data.Exists("DralGame.JNL"));
               });
}

TEST_F(PostFaultsTest, EachFaultInAPurgeIsReportedAndThePurgeCompletesOnce) {
  const Bytes old = GameFile({Game("1"), Game("2", {}, '*'), Game("3")});
  auto purge = [&] {
    data.Write("DralGame.DAT", old);
    WriteTotals(kZeroTotalsLine);
    Keys({"5", keys::kEnter, "z", "z", "z"});
  };
  purge();
  EXPECT_FALSE(Run());
  const Bytes kept = data.Read("DralGame.DAT");
  ASSERT_EQ(kept, GameFile({Game("1"), Game("3")}));

  AtEveryPoint({{console::kDiskFull, "Disk full - Change disks and"},
                {console::kDiskMediaError, "Disk is faulty - replace disk and"}},
               {{Operation::Open, 2, 3}, {Operation::WriteRecord, 1, 2}, {Operation::Rename, 1, 2}}, purge,
               [&] {
                 EXPECT_EQ(data.Read("DralGame.DAT"), kept);
                 EXPECT_EQ(data.Read("DralGame.BAK"), old);
                 EXPECT_EQ(data.Names(),
                           (std::vector<std::string>{"DralGame.BAK", "DralGame.DAT", "DralGame.seq"}));
               });
}

}  // namespace
