#pragma once
// The names of the temporaries an atomic replace writes before it renames them into place:
// a leading point, the file's own name and a fixed marker, ".DralGame.DAT.tmp-Ab12Cd". No user
// names a copy so; a file of exactly that form beside a data file is a leftover of a run that
// was killed while it wrote, and is removed by the next run that holds the file.
#include <string>
#include <string_view>

namespace console {

inline constexpr std::string_view kTemporaryMarker = ".tmp-";
// The copy dralstat keeps of a file it repairs; its temporaries are the data file's too.
inline constexpr std::string_view kBeforeRepairSuffix = ".before-repair";

// The mkstemp pattern of a temporary for path (in path's folder).
std::string TemporaryPatternFor(const std::string& path);

// True when entry (a name in a folder) is a temporary of the file named fileName, or of its
// before-repair copy. fileName is the file's name as the folder spells it (the temporaries are
// named after that spelling), and is matched exactly: ".dralgame.dat.tmp-Ab12Cd" beside a file
// the folder spells "DralGame.DAT" is no temporary of the programs and is never removed.
bool IsTemporaryOf(std::string_view entry, std::string_view fileName);

// Removes every temporary of fileName (spelled as the folder spells it) in folder; the caller
// holds the file's lock.
void RemoveTemporariesOf(const std::string& folder, const std::string& fileName);

}  // namespace console
