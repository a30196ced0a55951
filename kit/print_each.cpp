#include "kit/print_each.h"

#include <deque>
#include <string>

#include "text/errors.h"
#include "console/key_codes.h"
#include "text/numbers.h"
#include "kit/error_trap.h"
#include "kit/print_wait.h"
#include "kit/screen_helpers.h"

namespace kit {

namespace {

using console::Bytes;
using console::IntegerText;

// One record's block in the printout: the progress it was printed under and where it ends.
struct Block {
  int position;  // row 23's number
  int shown;     // row 10's record and its file's record count (0 before any was shown)
  int shownOf;
  std::size_t end;
};

// One run of the pass from its header on. What the printer has not taken yet is known block by
// block, so that while a slow printer is waited on the progress rows name the record it is
// taking, and Esc lets that record alone be finished. A printer that had to be waited on gets
// each block as soon as it is formed, and the next is formed once it has taken that one, so
// that the pass keeps no more than that block ahead of it; one that takes a block at once gets
// the queue's large writes again.
class Pass {
 public:
  Pass(Ui& ui, const PrintEach& pass) : ui_(ui), con_(ui.con), pass_(pass) {}

  // Every record of the file; false when Esc stopped the pass.
  bool PrintFile(const RecordFile& file);
  void PassOver() { ++held_; }
  // What is queued printed (Esc still stops), then the closing prompt and its key.
  void Finish();
  // The printout given up (Esc at a printer's message or at its end): the stop, as after Esc.
  void Abandoned();

 private:
  void ClosingPrompt();
  void ShowProgress(int position, int count);
  void ShowPrinting(int position);
  void ShowBlock(const Block& block);
  void ForgetPrinted();
  void BeginStop();
  void CutAfterPrinting();
  // Waits while the printer takes what is queued; false when Esc has stopped the pass.
  bool KeepUp();
  Bytes HeldText() const;

  Ui& ui_;
  console::Console& con_;
  const PrintEach& pass_;
  std::deque<Block> queued_;  // the blocks the printer has not taken all of, oldest first
  std::size_t progressLength_ = 0;
  int shown_ = 0, shownOf_ = 0, printing_ = 0;  // what rows 10 and 23 name
  bool stopping_ = false, cut_ = false;
  // Until a printer has taken a block at once, it may be slow: the first block goes alone.
  bool slow_ = true;
  int held_ = 0;
};

// A shorter text than the one before would leave that one's ends standing: the row is blanked
// first.
void Pass::ShowProgress(int position, int count) {
  const Bytes text = "Printing Record number" + IntegerText(position) + " of" + IntegerText(count);
  if (text.size() < progressLength_) ClearRows(con_, 10, 10, 2, 78);
  CenterText(con_, 10, text);
  progressLength_ = text.size();
  shown_ = position;
  shownOf_ = count;
}

void Pass::ShowPrinting(int position) {
  ClearRows(con_, 23, 23, 1, 80);
  CenterText(con_, 23, "Printing Record number" + IntegerText(position));
  printing_ = position;
}

void Pass::ShowBlock(const Block& block) {
  if (block.shown != 0 && (block.shown != shown_ || block.shownOf != shownOf_))
    ShowProgress(block.shown, block.shownOf);
  if (block.position != printing_) ShowPrinting(block.position);
}

void Pass::ForgetPrinted() {
  while (!queued_.empty() && queued_.front().end <= con_.PrintoutTaken()) queued_.pop_front();
}

void Pass::BeginStop() {
  stopping_ = true;
  CenterText(con_, 16, pass_.stoppedText);
}

// Nothing goes to the printer past the record it is taking, or, where the printer has been sent
// more than that record already, past the record it has been sent part of.
void Pass::CutAfterPrinting() {
  const std::size_t sent = con_.PrintoutSent();
  std::size_t keep = 1;
  while (keep < queued_.size() && queued_[keep - 1].end < sent) ++keep;
  con_.CutPrintout(queued_[keep - 1].end);
  queued_.resize(keep);
  cut_ = true;
}

bool Pass::KeepUp() {
  bool waited = false;
  WaitForPrinter(ui_, [&](const Bytes& key) {
    waited = true;
    if (key == console::keys::kEsc && !stopping_) BeginStop();
    ForgetPrinted();
    if (queued_.empty()) return;
    if (stopping_ && !cut_) CutAfterPrinting();
    ShowBlock(queued_.front());
  });
  if (waited && !queued_.empty()) ShowBlock(queued_.back());
  queued_.clear();
  slow_ = waited;
  return !stopping_;
}

bool Pass::PrintFile(const RecordFile& file) {
  const int count = file.Count();
  const Bytes all = count > 0 ? file.ReadAll(con_) : Bytes();
  bool hintShown = false;  // the stop hint stays on row 16 once written
  for (int position = 1; position <= count; ++position) {
    if (pass_.beforeLookup) pass_.beforeLookup(position);
    if (file.CopyAt(position, all, pass_.buffer.bytes)) {
      ShowProgress(position, count);
      if (!hintShown) CenterText(con_, 16, pass_.stopHint);
      hintShown = true;
    }
    if (con_.PollKey() == console::keys::kEsc) {
      BeginStop();
      return false;
    }
    // Rows 21 and 22 stay blank once cleared (a fault's message clears them again itself).
    if (position == 1) ClearRows(con_, 21, 22, 1, 80);
    ShowPrinting(position);
    pass_.printBlock();
    queued_.push_back({position, shown_, shownOf_, con_.PrintoutFormed()});
    if (slow_ || con_.PrinterBehind()) {
      if (!KeepUp()) return false;
    } else {
      ForgetPrinted();
    }
  }
  return true;
}

Bytes Pass::HeldText() const {
  const char* noun = pass_.heldNoun != nullptr ? pass_.heldNoun : "file";
  return std::to_string(held_) + " " + noun + (held_ == 1 ? "" : "s") + " in use by another copy " +
         (held_ == 1 ? "was" : "were") + " not printed";
}

void Pass::Finish() {
  KeepUp();
  EndPrintout(ui_);
  ClosingPrompt();
}

void Pass::Abandoned() {
  stopping_ = true;
  CenterText(con_, 16, pass_.stoppedText);
  ClosingPrompt();
}

void Pass::ClosingPrompt() {
  if (held_ > 0) CenterText(con_, 22, HeldText());
  CenterText(con_, 23, stopping_ ? "Press any key to continue..." : "Press any key to continue....");
  WaitKeyWithClock(ui_);
}

// File n of the pass, or nullptr when another copy of the program holds it: that open's "in
// use" goes past the error trap, so that nothing is said until the end.
RecordFile* OpenUnlessHeld(console::Console& con, const PrintEach& pass, int n) {
  const console::Console::FaultHandler trap = con.faultHandler();
  struct Restore {
    console::Console& con;
    const console::Console::FaultHandler& trap;
    ~Restore() { con.SetFaultHandler(trap); }
  } restore{con, trap};
  con.SetFaultHandler([&trap](const console::BasicError& error) {
    if (error.number == console::kFileInUse || !trap) throw;
    trap(error);
  });
  try {
    return &pass.openFile(n);
  } catch (const console::BasicError& error) {
    if (error.number != console::kFileInUse) throw;
    return nullptr;
  }
}

}  // namespace

void PrintEachRecord(Ui& ui, const PrintEach& pass) {
  console::Console& con = ui.con;
  ClearWorkArea(con);
  ShowTitle(con, pass.title);
  CenterText(con, 4, pass.enterPrompt);
  CenterText(con, pass.escPromptRow, "Press <Esc> to return to Main Menu");
  if (!WaitForEnterOrEsc(ui)) return;

  bool opened = false;
  const auto reopenChosen = [&] {
    if (opened && pass.reopenChosen) pass.reopenChosen();
  };
  try {
    ClearWorkArea(con);
    pass.clearBuffer();
    pass.printHeader();
    Pass printing(ui, pass);
    try {
      for (int n = 1; n <= pass.fileCount; ++n) {
        opened = true;
        const RecordFile* file = OpenUnlessHeld(con, pass, n);
        if (file == nullptr) {
          printing.PassOver();
        } else if (!printing.PrintFile(*file)) {
          break;
        }
      }
      printing.Finish();
    } catch (const PrintoutAbandoned&) {
      printing.Abandoned();
    }
  } catch (const ResumeAtMainMenu&) {
    reopenChosen();
    throw;
  }
  reopenChosen();
}

}  // namespace kit
