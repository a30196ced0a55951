#pragma once
// The print-all pass every program has: the Enter/Esc gate, a header, then every record of one
// file or of several files opened in turn, in key order, with progress on screen and a stop on
// Esc noticed between records.
#include <functional>

#include "kit/fixed_record.h"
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
  // Opens file n (1 to fileCount) and gives it; the one open file stays open afterwards.
  std::function<RecordFile&(int n)> openFile;
  FixedRecord& buffer;
  // Run once before the header is printed (the programs blank the buffer's game fields).
  std::function<void()> clearBuffer;
  std::function<void()> printHeader;
  // Run before each lookup with the position about to be printed (may be empty).
  std::function<void(int position)> beforeLookup;
  // Prints the buffer's block; a lookup that found nothing prints the record read before it.
  std::function<void()> printBlock;
};

// Returns to the caller's menu when done, when stopped, or on Esc at the gate.
void PrintEachRecord(Ui& ui, const PrintEach& pass);

}  // namespace kit
