#pragma once
// The print-all pass every program has: the Enter/Esc gate, a header, then every record of one
// file or of several files opened in turn, in key order, with progress on screen and a stop on
// Esc. A slow printer is waited on record by record with the screen alive: the progress names
// the record the printer is taking, and Esc stops after that record.
#include <functional>

#include "season/fixed_record.h"
#include "kit/record_file.h"
#include "kit/ui.h"

namespace kit {

struct PrintEach {
  const char* title;        // row 2
  const char* enterPrompt;  // row 4
  int escPromptRow;         // where "Press <Esc> to return to Main Menu" stands
  const char* stopHint;     // row 16 while printing
  const char* stoppedText;  // row 16 after Esc
  int fileCount;
  // Opens file n (1 to fileCount) and gives it. A file another copy of the program holds is
  // passed over without a word; the end says how many were, naming them by heldNoun
  // ("position": "2 positions in use by another copy were not printed").
  std::function<RecordFile&(int n)> openFile;
  const char* heldNoun;
  FixedRecord& buffer;
  // Run once before the header is printed (the programs blank the buffer's game fields).
  std::function<void()> clearBuffer;
  std::function<void()> printHeader;
  // Run before each lookup with the position about to be printed (may be empty).
  std::function<void(int position)> beforeLookup;
  // Prints the buffer's block; a lookup that found nothing prints the record read before it.
  std::function<void()> printBlock;
  // Run when the pass ends, however it ends, once it has opened a file (may be empty): the
  // program opens again the file chosen before the pass, or none when none was.
  std::function<void()> reopenChosen;
};

// Returns to the caller's menu when done, when stopped, or on Esc at the gate.
void PrintEachRecord(Ui& ui, const PrintEach& pass);

}  // namespace kit
