/*
 * Holds the DralPlyr command-line description as fixed text, given external linkage by the extern
 * declaration in its header.
 */
#include "player/about.h"

namespace player {

// The file names are typed out here rather than taken from kPositions, so a renamed position file
// needs changing in both. The advice on leaving a form differs from DralPtch because this form's
// kEntryForm gives both page keys PageMove::Next, which offers no jump to the last field.
const console::ProgramAbout kAbout = {
    "DralPlyr",
    "DralPlyr keeps each player's game figures by fielding position, one file per\n"
    "position in the folder it is started in, and runs full screen on an 80x25\n"
    "terminal:\n"
    "  Pitcher.Ran, Catcher.Ran, FirstBas.Ran, SecndBas.Ran, ThirdBas.Ran,\n"
    "  ShrtStop.Ran, LftField.Ran, CentrFld.Ran, RightFld.Ran, Utility1.Ran,\n"
    "  Utility2.Ran, Utility3.Ran   one record per game, with the running totals\n"
    "\n"
    "Keys:\n"
    "  1-7                      choose on the main menu (1 selects a position first)\n"
    "  Enter, Up, Down          move between the fields of a form; each field offers\n"
    "                           the text last typed into it: type over what differs\n"
    "  Esc                      in a field, put back the text it had and go on;\n"
    "                           elsewhere leave the screen; on the main menu, quit\n"
    "  Y, N, Esc                at \"Is this correct ...\": store the game, start the\n"
    "                           form again, or leave without storing (Enter on each\n"
    "                           field, then Esc, leaves a form)\n"
    "  PgUp, PgDn, E, P         the previous and next game, edit it, print it\n"
    "\n",
    "DralGame, DralPtch, dralstat, and man DralPlyr",
};

}  // namespace player
