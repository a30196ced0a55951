#pragma once
// A moment of the local clock, as the console's clock gives it and backups are named by.
namespace console {

struct LocalTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

}  // namespace console
