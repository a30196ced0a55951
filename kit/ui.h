#pragma once
// The program-wide state every screen of a program shares: the console, the key of the last
// wait and the field editor's insert flag. One per program run.
#include "console/console.h"

namespace kit {

// How the header shows the date: DralGame the whole of TodayText at (2, 3); the other two
// programs month/day/two-digit year at (2, 6).
enum class DateForm { Long, Short };

struct Ui {
  explicit Ui(console::Console& console, DateForm form = DateForm::Long)
      : con(console), dateForm(form) {}
  console::Console& con;
  DateForm dateForm;
  console::Bytes LastKey;
  bool InsertMode = true;
};

}  // namespace kit
