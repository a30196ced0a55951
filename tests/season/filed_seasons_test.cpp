/*
 * Builds a temporary seasons folder with good and bad entries and checks which are listed as filed
 * seasons, then checks the label rule by itself.
 */
#include "season/filed_seasons.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

TEST(FiledSeasons, AreTheFoldersOfSeasonsThatHoldASeasonsFileByLabel) {
  TempFolder data;
  for (const char* label : {"2026", "1871", "spring-2025", "10", "empty", ".hidden", "not a label"})
    std::filesystem::create_directories(data.File(std::string("seasons/") + label));
  // The folder named empty is left out here and gets a different file below, so it has a valid
  // label but no season.
  for (const char* label : {"2026", "1871", "spring-2025", "10", ".hidden", "not a label"})
    data.Write(std::string("seasons/") + label + "/DralGame.DAT", "");
  data.Write("seasons/empty/notes.txt", "no season here");
  data.Write("seasons/2027", "a file, not a folder");
  std::vector<std::string> labels;
  for (const stats::FiledSeason& s : stats::FiledSeasons(data.path())) {
    labels.push_back(s.label);
    EXPECT_EQ(s.folder, data.File("seasons/" + s.label));
  }
  // The order is that of text, not of numbers: 10 comes before 1871. The hidden folder and the one
  // with blanks hold the file but fail the label rule.
  EXPECT_EQ(labels, (std::vector<std::string>{"10", "1871", "2026", "spring-2025"}));
}

TEST(FiledSeasons, ALabelIsAPlainName) {
  for (const char* good : {"2026", "1871", "spring-2025", "A.b_c"}) EXPECT_TRUE(stats::IsSeasonLabel(good)) << good;
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "-x", "a/b", "a b", "ü", std::string(33, '9')})
    EXPECT_FALSE(stats::IsSeasonLabel(bad)) << bad;
}

}  // namespace
