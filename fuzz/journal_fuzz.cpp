// The journal reader on arbitrary bytes: it never crashes, and whatever it accepts writes back
// as a journal that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "season/journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto writes = kit::ParseJournal(text);
  if (!writes) return 0;
  const auto again = kit::ParseJournal(kit::JournalText(*writes));
  if (!again || again->size() != writes->size()) std::abort();
  for (std::size_t i = 0; i < writes->size(); ++i)
    if ((*again)[i].file != (*writes)[i].file || (*again)[i].bytes != (*writes)[i].bytes ||
        (*again)[i].record != (*writes)[i].record || (*again)[i].kind != (*writes)[i].kind)
      std::abort();
  return 0;
}
