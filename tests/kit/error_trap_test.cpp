#include <gtest/gtest.h>

#include "console/key_codes.h"
#include "kit/error_trap.h"
#include "kit/screen_helpers.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;
using console::Operation;

class ErrorTrapTest : public testing_support::HeadlessTest {
 protected:
  ErrorTrapTest() {
    backend.recordScreens = true;
    kit::InstallErrorTrap(ui);
  }
  // Row r as it was shown at the nth key read.
  Bytes RowAtKey(std::size_t n, int r) const {
    const Bytes& dump = backend.screenAtKey.at(n);
    std::size_t start = 0;
    for (int row = 1; row < r; ++row) start = dump.find('\n', start) + 1;
    return dump.substr(start, dump.find('\n', start) - start);
  }
  // The message row of the box as it was shown at the nth key read.
  Bytes MessageAtKey(std::size_t n) const { return RowAtKey(n, 22); }
  kit::Ui ui{*con};
};

Bytes Boxed(const Bytes& message) {
  // Integer division puts an odd blank on the right: a message of 15 characters gets 32 blanks
  // before it and 33 after.
  const std::size_t left = (80 - message.size()) / 2;  // centred on row 22
  Bytes row(80, ' ');
  row.replace(left, message.size(), message);
  // The box's sides stand in columns 10 and 71 unless the message covers them.
  Bytes out;
  // The message is placed in a row of single bytes first. The side character takes several bytes
  // in UTF-8, so putting it in earlier would shift the columns after it.
  for (std::size_t c = 0; c < 80; ++c) {
    if ((c == 9 || c == 70) && row[c] == ' ') out += "│";
    else out += row[c];
  }
  // The recorded row is compared as it stands, so it too must end without trailing blanks.
  return console::TrimRight(out);
}

TEST_F(ErrorTrapTest, PrinterAndDiskFaultsAreReportedAndRetried) {
  const struct {
    int error;
    const char* message;
  } cases[] = {
      {24, "Printer not answering - check it and"},
      {25, "Printer not on - turn it on and"},
      {27, "Printer is out of paper - add paper and"},
      {61, "Disk full - Change disks and"},
      {70, "Disk is write-protected - change disk and"},
      {71, "Drive not ready - Put a disk in drive, close door and"},
      {72, "Disk is faulty - replace disk and"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that indexes 0 and 1 below are this case's own two messages.
    backend.screenAtKey.clear();
    printer.bytes.clear();
    printer.Fail(c.error);
    printer.Fail(c.error);  // still off at the first key: the message comes again
    backend.Type("a");
    backend.Type("b");
    con->Print([](console::OutputStream& p) {
      p.TabTo(3);
      p.WriteText("line", true);
    });
    con->EndPrintout();
    EXPECT_EQ(MessageAtKey(0), Boxed(c.message)) << c.error;
    EXPECT_EQ(MessageAtKey(1), Boxed(c.message)) << c.error;
    // The interrupted statement is printed once, from its start.
    EXPECT_EQ(printer.bytes, "  line\r\n") << c.error;
  }
}

// The box's top line over a printer's message: the way out.
const Bytes kPrinterBoxTop =
    "         ┌─────────────── Press <Esc> to stop printing ───────────────┐";

// Esc at a printer's message gives the printout up: what was queued goes nowhere, the printer's
// job is ended unfinished, and the next printout is one of its own. The printer's file on a
// full disk is a printer's message too.
TEST_F(ErrorTrapTest, EscAtAPrinterMessageGivesThePrintoutUp) {
  const struct {
    int error;
    const char* message;
  } cases[] = {
      {24, "Printer not answering - check it and"},
      {25, "Printer not on - turn it on and"},
      {27, "Printer is out of paper - add paper and"},
      {61, "Disk full - Change disks and"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    backend.screenAtKey.clear();
    printer = console::CapturedPrinter{};
    printer.Fail(c.error);
    printer.Fail(c.error);  // still off at the first key: the message comes again
    backend.Type("a");
    backend.Type(console::keys::kEsc);
    con->Print([](console::OutputStream& p) { p.WriteText("first", false); });
    EXPECT_THROW(con->EndPrintout(), kit::PrintoutAbandoned);
    ASSERT_EQ(backend.screenAtKey.size(), 2u);
    for (std::size_t key = 0; key < 2; ++key) {
      EXPECT_EQ(RowAtKey(key, 21), kPrinterBoxTop);
      EXPECT_EQ(MessageAtKey(key), Boxed(c.message));
    }
    EXPECT_EQ(Row(21), "");
    EXPECT_EQ(printer.bytes, "");
    EXPECT_EQ(printer.abandoned, 1);

    con->Print([](console::OutputStream& p) { p.WriteText("second", true); });
    con->EndPrintout();
    EXPECT_EQ(printer.bytes, "second\r\n");
    EXPECT_EQ(printer.jobs, 1);
  }
}

// A printer that says what is wrong has its own words shown; Esc is the way out all the same.
TEST_F(ErrorTrapTest, APrinterMessageGivesThePrintersOwnCause) {
  class Failing : public console::CapturedPrinter {
   public:
    void Send(const Bytes&) override {
      console::RaiseBecause(console::kDeviceFault, "Printer command lp failed (exit status 1)");
    }
  } failing;
  con = std::make_unique<console::Console>(backend, failing, data.path(), programs.path());
  kit::Ui lpUi{*con};
  kit::InstallErrorTrap(lpUi);
  backend.Type(console::keys::kEsc);
  con->Print([](console::OutputStream& p) { p.WriteText("line", true); });
  EXPECT_THROW(con->EndPrintout(), kit::PrintoutAbandoned);
  EXPECT_EQ(RowAtKey(0, 21), kPrinterBoxTop);
  EXPECT_EQ(MessageAtKey(0), Boxed("Printer command lp failed (exit status 1)"));
  EXPECT_EQ(failing.abandoned, 1);
}

// Away from the printer, Esc at a disk's message is a key like any other: the write is retried.
TEST_F(ErrorTrapTest, EscAtADiskMessageRetriesTheWrite) {
  con->OpenRecordFile("R.DAT", 1, 4);
  con->InjectFault(Operation::WriteRecord, 61);
  backend.Type(console::keys::kEsc);
  con->WriteRecord(1, 1, "abcd");
  EXPECT_EQ(data.Read("R.DAT"), "abcd");
  EXPECT_EQ(MessageAtKey(0), Boxed("Disk full - Change disks and"));
  EXPECT_NE(RowAtKey(0, 21).find("┌──────"), Bytes::npos);
  EXPECT_EQ(RowAtKey(0, 21).find("Esc"), Bytes::npos);
}

TEST_F(ErrorTrapTest, ARetriedPrintStatementStartsFromItsFirstItem) {
  con->Print([](console::OutputStream& p) { p.WriteText("abc"); });
  // The fault comes after abc is out, so abc must not be printed again. The retry has to repeat
  // the TabTo: from column 4 to column 10 makes the six blanks before def.
  printer.Fail(25);
  backend.Type("x");
  con->Print([](console::OutputStream& p) {
    p.TabTo(10);
    p.WriteText("def", true);
  });
  con->EndPrintout();
  EXPECT_EQ(printer.bytes, "abc      def\r\n");
}

TEST_F(ErrorTrapTest, DiskFaultsRetryTheWholeRecordWrite) {
  con->OpenRecordFile("R.DAT", 1, 4);
  // Strikes the next record write; after the key, the retry must put all four bytes into the file.
  con->InjectFault(Operation::WriteRecord, 61);
  backend.Type("x");
  con->WriteRecord(1, 1, "abcd");
  EXPECT_EQ(data.Read("R.DAT"), "abcd");
  EXPECT_EQ(MessageAtKey(0), Boxed("Disk full - Change disks and"));
}

TEST_F(ErrorTrapTest, AMissingFileResumesAtTheMainMenu) {
  backend.Type("x");
  EXPECT_THROW(con->OpenTextFile("NoSuch.seq", 6, console::TextMode::Input), kit::ResumeAtMainMenu);
  EXPECT_EQ(MessageAtKey(0), Boxed("File not found"));
  // The box is taken off again before the exception leaves, so the menu does not start with the
  // message still showing.
  EXPECT_EQ(Row(22), "");
}

TEST_F(ErrorTrapTest, InputPastEndShowsTheImportScreenThenTheMenu) {
  // The import text goes inside this frame, so every expected row below begins with the frame's
  // left side.
  kit::DrawMainFrame(*con);
  // The error is injected, so channel 6 needs no open file.
  con->InjectFault(Operation::ReadField, 62);
  backend.Type("x");
  EXPECT_THROW(con->AtEndOfFile(6), kit::ResumeAtMainMenu);
  const Bytes& shown = backend.screenAtKey.at(0);
  const std::vector<std::pair<int, Bytes>> rows = {
      {5, "You tried to import a file that was:"},
      {6, "   1.  Not a sequential data file"},
      {7, "   2.  A sequential data file with double quotes in a field"},
      {8, "   3.  A sequential data file with an improper number of fields"},
      {9, ""},
      {10, "If Quarnlox.DAT existed before you tried to import data, it may"},
      {12, "ASCII text editor to determine what the problem is."},
      {13, ""},
      {19, "add any more data."},
  };
  std::vector<Bytes> lines;
  // The piece after the last line feed is added before the loop ends, so the bottom row is not
  // lost.
  for (std::size_t start = 0;;) {
    const std::size_t end = shown.find('\n', start);
    lines.push_back(shown.substr(start, end - start));
    if (end == Bytes::npos) break;
    start = end + 1;
  }
  for (const auto& [row, text] : rows) {
    // An empty text stands for a row blank between both sides; for the others only the beginning
    // is compared, starting eight blanks in. Lengths are in bytes, and a side takes more than one,
    // so the expected string's size sets the length compared.
    const Bytes expected = text.empty() ? "║" + Bytes(78, ' ') + "║"
                                        : "║" + Bytes(8, ' ') + text;
    EXPECT_EQ(lines[row - 1].substr(0, expected.size()), expected) << row;
  }
  EXPECT_EQ(MessageAtKey(0), Boxed("Read the above carefully and then"));
  EXPECT_EQ(backend.bells, 2);
  EXPECT_EQ(backend.tones.size(), 2u);
}

TEST_F(ErrorTrapTest, OtherErrorsEndTheProgram) {
  for (int error : {52, 6, 5}) {
    printer.Fail(error);
    try {
      con->Print([](console::OutputStream& p) { p.WriteText("x"); });
      // Both calls stand inside the try, so the error counts whichever of them raises it.
      con->EndPrintout();
      ADD_FAILURE() << error;
    } catch (const console::BasicError& e) {
      EXPECT_EQ(e.number, error);
    }
  }
  Bytes buffer;
  // An error that was not injected: this test never opens channel 9.
  EXPECT_THROW(con->ReadRecord(9, 1, buffer), console::BasicError);
  // No screen was recorded, so no key was waited for and no message held up these errors.
  EXPECT_TRUE(backend.screenAtKey.empty());
}

}  // namespace
