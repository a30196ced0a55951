#pragma once
// The words of a printer fault whose cause is known, as the message box shows them: one line of
// at most kCauseWidth characters, whatever the length of the name in it.
#include <string>
#include <string_view>

namespace console {

// A printer command's end that failed the printout (a waitpid status); readAll says whether it
// had read the whole printout. "Printer command lp failed (exit status 1)".
std::string CommandEndCause(std::string_view name, int status, bool readAll);
// "Printer command lp could not be started".
std::string CommandNotStartedCause(std::string_view name);
// A printer file whose folder is not there: "Printer folder /srv/out not found".
std::string MissingFolderCause(std::string_view folder);

// The command's name as the causes give it: its first word.
std::string CommandName(std::string_view command);

}  // namespace console
