/*
 * Holds the DralPtch command-line description as fixed text. The header's extern declaration has
 * to be seen first, since a const object at namespace scope would otherwise be private to this
 * source.
 */
#include "pitcher/about.h"

namespace pitcher {

// Adjacent literals join into one string, so each line carries its own \n. The key text follows
// kEntryForm: PgDn jumps to Wild Pitches, Enter goes on to the confirmation and Esc there stores
// nothing.
const console::ProgramAbout kAbout = {
    "DralPtch",
    "DralPtch keeps the game figures of up to six numbered pitchers, one file per\n"
    "pitcher in the folder it is started in, and runs full screen on an 80x25\n"
    "terminal:\n"
    "  Pitcher1.Ran ... Pitcher6.Ran   one record per game, with the running totals\n"
    "  DralPtch.seq                    the six pitchers' names\n"
    "\n"
    "Keys:\n"
    "  1-8                      choose on the main menu (1 names the pitchers,\n"
    "                           2 selects one)\n"
    "  Enter, Up, Down          move between the fields of a form; each field offers\n"
    "                           the text last typed into it: type over what differs\n"
    "  PgUp, PgDn               the first and the last field of a form\n"
    "  Esc                      in a field, put back the text it had and go on;\n"
    "                           elsewhere leave the screen; on the main menu, quit\n"
    "  Y, N, Esc                at \"Is this correct ...\": store the game, start the\n"
    "                           form again, or leave without storing (PgDn, Enter\n"
    "                           and Esc leave a form from any field)\n"
    "  PgUp, PgDn, P            the previous and next game when viewing, print it\n"
    "\n",
    "DralGame, DralPlyr, dralstat, and man DralPtch",
};

}  // namespace pitcher
