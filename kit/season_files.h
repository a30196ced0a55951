#pragma once
// The names of every data file of a season, as the programs name them: what a change of
// several files of the season (a restore, a new season) may put in place or remove.
namespace kit {

inline constexpr const char* kSeasonFileNames[] = {
    "DralGame.DAT", "DralGame.seq", "DralGame.JNL", "DralGame.BAK", "DraFILT.DAT", "DralPtch.seq",
    "Pitcher.Ran",  "Catcher.Ran",  "FirstBas.Ran", "SecndBas.Ran", "ThirdBas.Ran", "ShrtStop.Ran",
    "LftField.Ran", "CentrFld.Ran", "RightFld.Ran", "Utility1.Ran", "Utility2.Ran", "Utility3.Ran",
    "Pitcher1.Ran", "Pitcher2.Ran", "Pitcher3.Ran", "Pitcher4.Ran", "Pitcher5.Ran", "Pitcher6.Ran",
};

}  // namespace kit
