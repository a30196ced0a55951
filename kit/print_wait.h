#pragma once
// Waiting on the printer with the screen alive: while a slow printer takes what is queued, the
// header clock goes on and the keyboard is read, so that a key is seen at once.
#include <functional>

#include "kit/ui.h"

namespace kit {

// Feeds the printer until it has taken all that is queued. Between feeds the date and time are
// shown and the keyboard is read; each turn's key ("" for none) goes to turn, which may show
// progress or cut the printout short. A printer that takes everything at once has no turns.
void WaitForPrinter(Ui& ui, const std::function<void(const console::Bytes& key)>& turn);

// Feeds the printer until it has taken all that is queued, the screen alive; Esc meanwhile gives
// the printout up (PrintoutAbandoned), any other key does nothing.
void WaitForPrinterUnlessEsc(Ui& ui);

// The end of a printout: the printer fed, then the job ended, the screen alive throughout. Esc
// meanwhile gives the printout up (PrintoutAbandoned: a printer command still at it is ended);
// any other key does nothing.
void EndPrintout(Ui& ui);

// A printout whole: its statements run (print), then its end. False when the user gave it up,
// with Esc at a printer's message or while the printer was waited on.
bool PrintWhole(Ui& ui, const std::function<void()>& print);

}  // namespace kit
