/*
 * Defines the constant text in which DralMain describes itself, its folders and its keys; it is
 * plain data, and other code reaches it through the extern declaration in the header, without
 * which a namespace-level const would stay private to this file.
 */
#include "home/about.h"

namespace home {

// The values are matched to the members by position, so their order matters. The keys are listed
// by hand and must follow the menu: 4-9 name six choices in order, so the page is 6 and backup and
// restore is 8.
const console::ProgramAbout kAbout = {
    "DralMain",
    "DralMain is the team manager's home screen: the season at a glance, the team,\n"
    "player and pitcher programs one key away, and the season's tools. It works on\n"
    "the data files of the folder it is started in and runs full screen on an\n"
    "80x25 terminal:\n"
    "  backups/                 the season's backups, one ZIP archive each\n"
    "  season-YYYY-MM-DD/       the season page and spreadsheets written on 6\n"
    "\n"
    "Keys:\n"
    "  1-3                      start DralGame, DralPlyr or DralPtch\n"
    "  4-9                      the report, its printout, the page, the check,\n"
    "                           backup and restore, a new season\n"
    "  Up, Down, PgUp, PgDn     scroll the report and the lists; Home, End\n"
    "  Y, N                     answer a question; Esc leaves without a change\n"
    "  Esc                      leave a screen; on the main menu, end the program\n"
    "                           (after Y to its question)\n"
    "\n",
    "DralGame, DralPlyr, DralPtch, dralstat, and man DralMain",
};

}  // namespace home
