/*
 * Keeps the clock and keyboard alive while the printer works: one loop feeds it and hands each key
 * to a callback. The Esc paths leave by throwing PrintoutAbandoned, which PrintWhole turns into
 * false.
 */
#include "kit/print_wait.h"

#include "console/key_codes.h"
#include "kit/error_trap.h"
#include "kit/screen_helpers.h"

namespace kit {

void WaitForPrinter(Ui& ui, const std::function<void(const console::Bytes& key)>& turn) {
  while (!ui.con.FeedPrinter()) {
    ShowDateAndTime(ui);
    turn(ui.con.PollKey());
  }
}

namespace {

void GiveUpOnEsc(Ui& ui, const console::Bytes& key) {
  if (key != console::keys::kEsc) return;
  ui.con.AbandonPrintout();
  throw PrintoutAbandoned{};
}

}  // namespace

void WaitForPrinterUnlessEsc(Ui& ui) {
  WaitForPrinter(ui, [&](const console::Bytes& key) { GiveUpOnEsc(ui, key); });
}

// The queue is drained first; only then is the job's end asked for, again and again until it is
// reported.
void EndPrintout(Ui& ui) {
  WaitForPrinterUnlessEsc(ui);
  while (!ui.con.FinishPrintout()) {
    ShowDateAndTime(ui);
    GiveUpOnEsc(ui, ui.con.PollKey());
  }
}

bool PrintWhole(Ui& ui, const std::function<void()>& print) {
  try {
    print();
    EndPrintout(ui);
  } catch (const PrintoutAbandoned&) {
    return false;
  }
  return true;
}

}  // namespace kit
