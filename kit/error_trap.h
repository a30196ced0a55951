#pragma once
// The trap that answers run-time errors: device and disk faults the user can put right are
// reported and the failed operation retried; a missing file and an exhausted text file go back
// to the main menu; anything else ends the program.
#include <string>

#include "kit/ui.h"

namespace kit {

// Thrown by the trap to abandon the running procedure; the main menu catches it and redraws.
struct ResumeAtMainMenu {};

// A data file the program cannot have: held by another run of a program, or not a regular
// file of the folder. The trap has said so, naming the file (message: what it said); the
// program gives the file up (or, without it, ends).
struct FileRefused : ResumeAtMainMenu {
  std::string file;
  std::string message;
};

// Held by another run: "<file> is in use by another copy of the program".
struct FileHeldElsewhere : FileRefused {};

// Thrown when the user gives a printout up: Esc at a printer's message, or while the program
// waits on the printer. The console has dropped what was queued and ended the printer's job
// unfinished; the printout's procedure returns as after a stop (one that does not catch it goes
// back to the main menu).
struct PrintoutAbandoned : ResumeAtMainMenu {};

// Installs the trap on ui's console for the rest of the run.
void InstallErrorTrap(Ui& ui);

// The help screen shown when a text file holds fewer fields than its reader expects.
void ImportErrorScreen(Ui& ui);

}  // namespace kit
