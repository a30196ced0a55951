#include "kit/error_trap.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "kit/screen_helpers.h"

namespace kit {

using console::BasicError;

namespace {

enum class Then { Retry, MainMenu, Import, HeldElsewhere, Refused };

struct TrapRow {
  int error;
  const char* message;
  Then then;
};

constexpr std::array<TrapRow, 12> kTrapTable = {{
    {console::kFileInUse, " is in use by another copy of the program", Then::HeldElsewhere},
    {console::kNotRegularFile, " is not a regular file", Then::Refused},
    {console::kLinkOutsideFolder, " links to a file outside the data folder", Then::Refused},
    {console::kDeviceTimeout, "Printer not answering - check it and", Then::Retry},
    {console::kDeviceFault, "Printer not on - turn it on and", Then::Retry},
    {console::kOutOfPaper, "Printer is out of paper - add paper and", Then::Retry},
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

// The message is shown over whatever the failed operation left on screen; colours and cursor
// are put back so that a retried operation carries on exactly where it was.
void ShowMessage(Ui& ui, const char* message) {
  console::Screen& screen = ui.con.screen();
  const int row = screen.Row(), column = screen.Column();
  const int fg = screen.Foreground(), bg = screen.Background();
  const bool visible = screen.cursorVisible;
  ui.con.SetColors(7, 0);
  MessageAndWait(ui, message);
  ui.con.SetColors(fg, bg);
  ui.con.MoveCursor(row, std::min(column, 80));
  ui.con.SetCursor(visible);
}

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
        ShowMessage(ui, row->message);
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
