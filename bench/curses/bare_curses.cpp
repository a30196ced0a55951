// A full-screen curses program and nothing more: a frame, a line of text, a key awaited. The
// yardstick of a terminal program's memory.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  box(stdscr, 0, 0);
  mvaddstr(12, 30, "Press any key");
  refresh();
  getch();
  endwin();
  return 0;
}
