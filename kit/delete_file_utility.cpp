#include "kit/delete_file_utility.h"

#include "kit/screen_helpers.h"

namespace kit {

// Still to come: for now the utility closes nothing and returns at once.
void DeleteFileUtility(Ui&) {}

}  // namespace kit
