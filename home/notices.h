#pragma once
// What the season tools say while they work and when they are done or refused.
#include <string>
#include <string_view>
#include <vector>

#include "kit/ui.h"

namespace home {

// The text centred on row 22, the rows 21 to 23 cleared around it, shown at once (the work
// that follows reads no key until it is done).
void ShowWorking(kit::Ui& ui, std::string_view text);

// The folder's full path, as the user would type it.
std::string FolderPath(const std::string& folder);
// A path as it fits in width: its end, where the names that tell folders apart are.
std::string Fitting(const std::string& path, std::size_t width = 60);

// The words of a text in lines of at most width characters.
std::vector<std::string> Wrapped(std::string_view text, std::size_t width);

// A refusal: the work area cleared, the heading on row 8 and the reason wrapped under it, then
// the message box's word on it.
void ShowRefusal(kit::Ui& ui, std::string_view heading, std::string_view reason,
                 std::string_view box = "Nothing was changed");

}  // namespace home
