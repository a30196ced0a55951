/*
 * Repeats each printer call until it reports completion, refreshing the clock and polling the
 * keyboard between tries; the job is finished only after the queue has drained.
 */
#include "kit/print_wait.h"

#include "kit/screen_helpers.h"

namespace kit {

void WaitForPrinter(Ui& ui, const std::function<void(const console::Bytes& key)>& turn) {
  while (!ui.con.FeedPrinter()) {
    ShowDateAndTime(ui);
    turn(ui.con.PollKey());
  }
}

void EndPrintout(Ui& ui) {
  WaitForPrinter(ui, [](const console::Bytes&) {});
  while (!ui.con.FinishPrintout()) {
    ShowDateAndTime(ui);
    ui.con.PollKey();
  }
}

}  // namespace kit
