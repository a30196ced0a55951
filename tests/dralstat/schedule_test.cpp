// The games to come as a calendar, read back by a second parser (python3-icalendar).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "run_dralstat.h"
#include "season_folder.h"
#include "season/game_record.h"

namespace {

using stats_testing::RunDralstat;
using testing_support::TempFolder;
using namespace team;

// A full path, so the probe in SetUp and the parser run in Events start the same interpreter
// whatever PATH holds.
const char* kPython = "/usr/bin/python3";

// Each event of the calendar as "UID|start|summary", by a parser of its own.
std::string Events(const std::string& path, int& status) {
  // The shell takes the Python program between single quotes, so the program itself uses only
  // double quotes, and each "\n" reaches Python as a real line break. isoformat() gives
  // "2024-04-15" for a plain date but would add a "T" and a time for a moment, so the compared
  // text also shows that the event has no time of day. With 2>&1 a Python traceback lands in the
  // returned text, where a failed assertion prints it.
  const std::string command = std::string(kPython) +
                              " -c 'import sys, icalendar\n"
                              "cal = icalendar.Calendar.from_ical(open(sys.argv[1], \"rb\").read())\n"
                              "for e in cal.walk(\"VEVENT\"):\n"
                              "    print(\"%s|%s|%s\" % (e[\"UID\"], e.decoded(\"DTSTART\").isoformat(), e[\"SUMMARY\"]))' " +
                              path + " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // Leaves status as the caller set it, so a caller that wants to notice this must start it at a
  // value other than 0.
  if (!pipe) return out;
  char chunk[4096];
  for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
  const int raw = pclose(pipe);
  // pclose returns a wait status, not an exit code: it is taken apart here, and a shell ended by a
  // signal counts as -1.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

class Schedule : public ::testing::Test {
 protected:
  // Runs before each test. The skip keeps the test body from running, but TearDown still runs;
  // removing a variable that was never set does no harm there.
  void SetUp() override {
    if (std::system((std::string(kPython) + " -c 'import icalendar' 2>/dev/null").c_str()) != 0)
      GTEST_SKIP() << "python3-icalendar is not installed";
    // Pins the time the tool stamps on its events, so the DTSTAMP line can be compared as fixed
    // text.
    setenv("SOURCE_DATE_EPOCH", "1714000000", 1);
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
  TempFolder data, out;
};

TEST_F(Schedule, TheGamesToComeEachOnceAsAllDayEvents) {
  // Of five next games two are left. Game 1's is dropped because game 2 has the same date and, but
  // for capitals, the same opponent. Games 2 and 3 name one game, "04/15/24" and "4/15/24", with
  // capitals and blanks that differ. Game 4's date cannot be read. Game 5 shows that a year of
  // four digits is taken too.
  data.Write("DralGame.DAT",
             stats_testing::GameRecords({
                 // The next game here has been played since: game 2.
                 {{KeyName, "1"}, {GameDate, "04/01/24"}, {OpponentName, "Hawks"}, {NextGameDate, "04/08/24"},
                  {NextOpponent, "Owls"}},
                 {{KeyName, "2"}, {GameDate, "04/08/24"}, {OpponentName, "owls"}, {NextGameDate, "04/15/24"},
                  {NextOpponent, "Crows, Jr.; \"Best\""}},
                 // The same next game, spelt otherwise: once.
                 {{KeyName, "3"}, {GameDate, "04/10/24"}, {OpponentName, "Hawks"}, {NextGameDate, "4/15/24"},
                  {NextOpponent, "crows, jr.;  \"best\""}},
                 {{KeyName, "4"}, {GameDate, "04/12/24"}, {OpponentName, "Hawks"}, {NextGameDate, "TBA"},
                  {NextOpponent, "Owls"}},
                 {{KeyName, "5"}, {GameDate, "04/14/24"}, {OpponentName, "Hawks"}, {NextGameDate, "5/1/2024"},
                  {NextOpponent, "Northern Lakes Owls"}},
             }));
  const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "schedule", "-o", out.File("next.ics")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // A date that cannot be read costs only its own event: the run still ends with status 0 and
  // writes the others.
  EXPECT_EQ(result.err,
            "dralstat: schedule: game 4: the next game's date \"TBA\" is not a date of the form MM/DD/YY; left out\n"
            "dralstat: wrote " + out.File("next.ics") + " (2 games)\n");
  // Starts as a failure, since Events does not set it when the pipe cannot be opened.
  int status = -1;
  const std::string events = Events(out.File("next.ics"), status);
  ASSERT_EQ(status, 0) << events;
  EXPECT_EQ(events,
            "20240415-149d29ef6dc8f266@dralstat|2024-04-15|vs Crows, Jr.; \"Best\"\n"
            "20240501-e32efccc0f60c8f2@dralstat|2024-05-01|vs Northern Lakes Owls\n");
  const std::string text = out.Read("next.ics");
  // Checked in the raw bytes, as the parser's output would not show the "\r\n" line ends or the
  // escapes.
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20240415\r\n"), std::string::npos) << text;
  // 1714000000 seconds after the start of 1970 is 2024-04-24 23:06:40 UTC, the time set in SetUp.
  EXPECT_NE(text.find("DTSTAMP:20240424T230640Z\r\n"), std::string::npos) << text;
  // Texts escaped by the library.
  EXPECT_NE(text.find("SUMMARY:vs Crows\\, Jr.\\; \"Best\"\r\n"), std::string::npos) << text;

  // Written again after one more game, the same games keep their UIDs: a calendar that takes the
  // file again updates them.
  data.Write("DralGame.DAT", data.Read("DralGame.DAT") +
                                 stats_testing::GameRecords({{{KeyName, "6"}, {GameDate, "04/15/24"}, {OpponentName, "Crows, Jr.; \"Best\""},
                                                              {NextGameDate, "05/08/24"}, {NextOpponent, "Hawks"}}}));
  ASSERT_EQ(RunDralstat({"-d", data.path(), "schedule", "-o", out.File("again.ics")}).status, 0);
  // Game 6 has now been played on 04/15/24 against the Crows, so that event goes and the game
  // against the Hawks comes in. The Owls' event has the same UID as in the first calendar.
  EXPECT_EQ(Events(out.File("again.ics"), status),
            "20240501-e32efccc0f60c8f2@dralstat|2024-05-01|vs Northern Lakes Owls\n"
            "20240508-d144f3695dd4352d@dralstat|2024-05-08|vs Hawks\n");
}

// A day that does not exist is named so; a season with no game to come writes no calendar,
// which would have no event, and says so.
TEST_F(Schedule, ADayThatDoesNotExistAndNoGamesToCome) {
  data.Write("DralGame.DAT", stats_testing::GameRecords({
                                 {{KeyName, "1"}, {GameDate, "02/20/26"}, {NextGameDate, "02/30/26"}, {NextOpponent, "Owls"}},
                                 {{KeyName, "2"}, {GameDate, "02/21/26"}, {NextGameDate, "13/01/26"}, {NextOpponent, "Owls"}},
                             }));
  // Once to a file and once to "-", standard output: neither may receive so much as an empty
  // calendar, and the messages are the same for both.
  for (const std::string& output : {out.File("next.ics"), std::string("-")}) {
    const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "schedule", "-o", output});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string warnings =
        "dralstat: schedule: game 1: the next game's date \"02/30/26\" names a day that does not exist; left out\n"
        "dralstat: schedule: game 2: the next game's date \"13/01/26\" names a month that does not exist; left out\n";
    const std::string none = "dralstat: schedule: no games to come; no calendar written\n";
    EXPECT_EQ(result.err, warnings + none);
    EXPECT_EQ(result.out, "");
  }
  // The first round named this path, so an output file opened before the events were counted would
  // show here.
  EXPECT_FALSE(out.Exists("next.ics"));
}

}  // namespace
