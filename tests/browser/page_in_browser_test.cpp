// The season page as a real browser shows it: headless Chromium loads the page that html
// writes, prints it to PDF, takes screenshots at a desktop's and a phone's size and dumps the
// DOM it built. Skipped only when no Chromium is installed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "stats/season_folder.h"
#include "stats/run_dralstat.h"

namespace {

using testing_support::TempFolder;

const char* kChromium = "/usr/bin/chromium";

struct BrowserRun {
  int status;
  std::string out;
};

// The browser with a profile of its own and nothing that reaches out to the network.
BrowserRun Chromium(const TempFolder& profile, const std::vector<std::string>& args) {
  std::string command = std::string("timeout 120 ") + kChromium +
                        " --headless --disable-gpu --disable-quic --no-first-run"
                        " --disable-background-networking --disable-component-update --disable-sync"
                        " --user-data-dir=" + profile.path();
  if (geteuid() == 0) command += " --no-sandbox";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " 2>" + profile.File("stderr.txt");
  BrowserRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.out.append(chunk, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

class PageInBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kChromium, X_OK) != 0) GTEST_SKIP() << kChromium << " is not installed";
    stats_testing::WriteSmallSeason(data);
    const stats_testing::Outcome result =
        stats_testing::RunDralstat({"--dir", data.path(), "html", "--output", out.File("season.html")});
    ASSERT_EQ(result.status, 0) << result.err;
    url = "file://" + out.File("season.html");
  }
  TempFolder data, out, profile;
  std::string url;
};

TEST_F(PageInBrowser, PrintsToPdf) {
  const BrowserRun run = Chromium(profile, {"--print-to-pdf=" + out.File("season.pdf"), url});
  EXPECT_EQ(run.status, 0) << profile.Read("stderr.txt");
  EXPECT_GT(SizeOf(out.File("season.pdf")), 1000u);
  EXPECT_EQ(out.Read("season.pdf").substr(0, 5), "%PDF-");
}

TEST_F(PageInBrowser, ShowsOnADesktopAndOnAPhone) {
  struct Size {
    const char* name;
    const char* window;
  };
  for (const Size& size : {Size{"desktop", "1280,1800"}, Size{"phone", "390,844"}}) {
    const std::string png = out.File(std::string(size.name) + ".png");
    const BrowserRun run = Chromium(profile, {"--window-size=" + std::string(size.window), "--screenshot=" + png, url});
    EXPECT_EQ(run.status, 0) << size.name << ": " << profile.Read("stderr.txt");
    EXPECT_GT(SizeOf(png), 1000u) << size.name;
    EXPECT_EQ(out.Read(std::string(size.name) + ".png").substr(1, 3), "PNG") << size.name;
  }
}

TEST_F(PageInBrowser, ItsTablesAndChartsAreInTheDom) {
  const BrowserRun run = Chromium(profile, {"--dump-dom", url});
  ASSERT_EQ(run.status, 0) << profile.Read("stderr.txt");
  for (const char* part : {"<table id=\"team\">", "<table id=\"batting\">", "<table id=\"pitching\">",
                           "id=\"chart-runs\"", "id=\"chart-average\"", "id=\"chart-era\"", "<svg",
                           "data-series=\"Scored\"", "data-series=\"Catcher\"", "data-series=\"1 Smith\"",
                           "<td>.300</td>", "<td>2.57</td>"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

}  // namespace
