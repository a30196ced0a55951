#pragma once
// Deletes files of the data folder by name, with a confirmation, as often as the user wants.
#include "kit/ui.h"

namespace kit {

// Closes every file first; returns with the main frame drawn again.
void DeleteFileUtility(Ui& ui);

}  // namespace kit
