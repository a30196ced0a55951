/*
 * Defines the constant that holds DralGame's name, its help text and its list of related programs.
 */
#include "team/about.h"

namespace team {

// The three parts are matched to ProgramAbout by position, so their order must follow its members.
// Neighbouring literals join into one string, and each line of the help carries its own line
// break. The text repeats behaviour coded elsewhere, such as PgUp and PgDn and the eight-character
// dates of the form in add_game.cpp, and must change along with it. The header's extern
// declaration gives this const external linkage.
const console::ProgramAbout kAbout = {
    "DralGame",
    "DralGame keeps the team's season, one record per game, in the folder it is\n"
    "started in, and runs full screen on an 80x25 terminal:\n"
    "  DralGame.DAT   the game records (scores, innings, at-bats, hits, runs, ...)\n"
    "  DralGame.seq   the season totals, with the batting and earned-run averages\n"
    "  DralGame.BAK   the game file as it was before the last purge\n"
    "\n"
    "Keys:\n"
    "  1-9 or the letter shown  choose on the main menu (1 posts a game)\n"
    "  Enter, Up, Down          move between the fields of a form; each field offers\n"
    "                           the last game's value: type over what differs\n"
    "  PgUp, PgDn               the first and the last field of a form; the previous\n"
    "                           and next game when viewing\n"
    "  Esc                      in a field, put back the text it had and go on;\n"
    "                           elsewhere leave the screen; on the main menu, quit\n"
    "  Y, N, Esc                at \"Is this correct ...\": store the game, start the\n"
    "                           form again, or leave without storing (PgDn, Enter\n"
    "                           and Esc leave a form from any field)\n"
    "A figure left empty counts as 0. Dates take eight characters, such as 04/01/26\n"
    "or 04-01-26; a longer one is cut to eight.\n"
    "\n",
    "DralPlyr, DralPtch, dralstat, and man DralGame",
};

}  // namespace team
