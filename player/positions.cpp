#include "player/positions.h"

namespace player {

// Short stop is the one position whose record name differs from its menu name.
const std::array<Position, kPositionCount> kPositions = {{
    {"Pitcher", "Pitcher", "Pitcher.Ran"},
    {"Catcher", "Catcher", "Catcher.Ran"},
    {"First Base", "First Base", "FirstBas.Ran"},
    {"Second Base", "Second Base", "SecndBas.Ran"},
    {"Third Base", "Third Base", "ThirdBas.Ran"},
    {"Short Stop", "ShortStop", "ShrtStop.Ran"},
    {"Left Field", "Left Field", "LftField.Ran"},
    {"Center Field", "Center Field", "CentrFld.Ran"},
    {"Right Field", "Right Field", "RightFld.Ran"},
    {"Utility #1", "Utility #1", "Utility1.Ran"},
    {"Utility #2", "Utility #2", "Utility2.Ran"},
    {"Utility #3", "Utility #3", "Utility3.Ran"},
}};

}  // namespace player
