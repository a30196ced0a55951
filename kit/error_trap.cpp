#include "kit/error_trap.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "console/key_codes.h"
#include "kit/screen_helpers.h"

namespace kit {

using console::BasicError;

namespace {

// PrinterRetry: a retry, or on Esc the printout given up.
enum class Then { Retry, PrinterRetry, MainMenu, Import, HeldElsewhere, Refused };

struct TrapRow {
  int error;
  const char* message;
  Then then;
};

constexpr std::array<TrapRow, 12> kTrapTable = {{
    {console::kFileInUse, " is in use by another copy of the program", Then::HeldElsewhere},
    {console::kNotRegularFile, " is not a regular file", Then::Refused},
    {console::kLinkOutsideFolder, " links to a file outside the data folder", Then::Refused},
    {console::kDeviceTimeout, "Printer not answering - check it and", Then::PrinterRetry},
    {console::kDeviceFault, "Printer not on - turn it on and", Then::PrinterRetry},
    {console::kOutOfPaper, "Printer is out of paper - add paper and", Then::PrinterRetry},
    {console::kFileNotFound, "File not found", Then::MainMenu},
    {console::kDiskFull, "Disk full - Change disks and", Then::Retry},
    {console::kInputPastEnd, nullptr, Then::Import},
    {console::kPermissionDenied, "Disk is write-protected - change disk and", Then::Retry},
    {console::kDiskNotReady, "Drive not ready - Put a disk in drive, close door and", Then::Retry},
    {console::kDiskMediaError, "Disk is faulty - replace disk and", Then::Retry},
}};

const TrapRow* RowFor(int error) {
  for (const TrapRow& row : kTrapTable)
    if (row.error == error) return &row;
  return nullptr;
}

// A message is shown over whatever the failed operation left on screen; colours and cursor are
// put back afterwards, so that a retried operation carries on exactly where it was.
class ScreenKept {
 public:
  explicit ScreenKept(console::Console& con)
      : con_(con),
        row_(con.screen().Row()),
        column_(con.screen().Column()),
        fg_(con.screen().Foreground()),
        bg_(con.screen().Background()),
        visible_(con.screen().cursorVisible) {
    con.SetColors(7, 0);
  }
  ~ScreenKept() {
    con_.SetColors(fg_, bg_);
    con_.MoveCursor(row_, std::min(column_, 80));
    con_.SetCursor(visible_);
  }
  ScreenKept(const ScreenKept&) = delete;
  ScreenKept& operator=(const ScreenKept&) = delete;

 private:
  console::Console& con_;
  int row_, column_, fg_, bg_;
  bool visible_;
};

void ShowMessage(Ui& ui, const char* message) {
  ScreenKept kept(ui.con);
  MessageAndWait(ui, message);
}

// Over the box of a printer's message: the way to give the printout up.
constexpr const char* kPrinterEscape = " Press <Esc> to stop printing ";

// A printer's message as MessageAndWait shows one, with the way out on the box's top line; its
// text the printer's own cause where it said what is wrong. The key is left in ui.LastKey.
void ShowPrinterMessage(Ui& ui, const BasicError& error, const char* message) {
  console::Console& con = ui.con;
  ScreenKept kept(con);
  con.Tone(100, 12);
  ClearRows(con, kMessageTop, kMessageBottom, 1, 80);
  DrawBox(con, kSingleLine, 21, 10, 23, 71);
  CenterText(con, 21, kPrinterEscape);
  CenterText(con, 22, error.cause.empty() ? std::string_view(message) : std::string_view(error.cause));
  CenterText(con, 23, " Press any key to continue ");
  WaitKeyWithClock(ui);
  ClearRows(con, kMessageTop, kMessageBottom, 1, 80);
}

// Pairs of screen row and text. Row 9 has no entry, which leaves a gap between the list of causes
// and the warning.
constexpr std::array<std::pair<int, const char*>, 14> kImportText = {{
    {5, "You tried to import a file that was: "},
    {6, "   1.  Not a sequential data file "},
    {7, "   2.  A sequential data file with double quotes in a field "},
    {8, "   3.  A sequential data file with an improper number of fields"},
    {10, "If Quarnlox.DAT existed before you tried to import data, it may"},
    {11, "may be damaged beyond repair.  Examine the input file with an "},
    {12, "ASCII text editor to determine what the problem is."},
    {13, "                                                               "},
    {14, "A sequential file created by Quarnlox has 16 fields delimited  "},
    {15, "with quotes-and-commas.  Quarnlox will accept sequential files "},
    {16, "delimited with only commas.  If you don't understand data files"},
    {17, "you should not attempt to import files from another program. "},
    {18, "You should delete or rename Quarnlox.DAT before you attempt to "},
    {19, "add any more data. "},
}};

}  // namespace

void ImportErrorScreen(Ui& ui) {
  ClearWorkArea(ui.con);
  ui.con.Tone(100, 12);
  ui.con.Beep();
  for (const auto& [row, text] : kImportText) WriteAt(ui.con, row, 10, text);
  ui.con.Beep();
  MessageAndWait(ui, "Read the above carefully and then");
}

void InstallErrorTrap(Ui& ui) {
  auto inTrap = std::make_shared<bool>(false);
  ui.con.SetFaultHandler([&ui, inTrap](const BasicError& error) {
    const TrapRow* row = RowFor(error.number);
    // A fault while the trap itself runs, or one it does not know, ends the program.
    if (*inTrap || row == nullptr) throw error;
    *inTrap = true;
    struct Leave {
      bool& flag;
      ~Leave() { flag = false; }
    } leave{*inTrap};
    switch (row->then) {
      case Then::Retry:
        if (!error.printing) {
          ShowMessage(ui, row->message);
          return;
        }
        [[fallthrough]];  // the printer's file: a printer's message
      case Then::PrinterRetry:
        ShowPrinterMessage(ui, error, row->message);
        if (ui.LastKey == console::keys::kEsc) throw PrintoutAbandoned{};
        return;
      case Then::MainMenu:
        ui.con.SetColors(7, 0);
        MessageAndWait(ui, row->message);
        throw ResumeAtMainMenu{};
      case Then::Import:
        ui.con.SetColors(7, 0);
        ImportErrorScreen(ui);
        throw ResumeAtMainMenu{};
      case Then::HeldElsewhere:
        ui.con.SetColors(7, 0);
        MessageAndWait(ui, error.file + row->message);
        throw FileHeldElsewhere{{{}, error.file, error.file + row->message}};
      case Then::Refused:
        ui.con.SetColors(7, 0);
        MessageAndWait(ui, error.file + row->message);
        throw FileRefused{{}, error.file, error.file + row->message};
    }
  });
}

}  // namespace kit
