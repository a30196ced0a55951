// The screens still to come answer with a message.
#include "home/screens.h"
#include "kit/screen_helpers.h"

namespace home {

void ShowSeasonReport(HomeState& state) { kit::MessageAndWait(state.ui, "Not ready yet"); }
void PrintSeasonReport(HomeState& state) { kit::MessageAndWait(state.ui, "Not ready yet"); }
void WritePageAndSheets(HomeState& state) { kit::MessageAndWait(state.ui, "Not ready yet"); }
void CheckSeasonFiles(HomeState& state) { kit::MessageAndWait(state.ui, "Not ready yet"); }

}  // namespace home
