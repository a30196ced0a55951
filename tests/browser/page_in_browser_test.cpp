// The season page as a real browser shows it: headless Chromium loads the page that html
// writes, prints it to PDF, takes screenshots at a desktop's and a phone's size and dumps the
// DOM it built. Skipped only when no Chromium is installed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dralstat/season_folder.h"
#include "dralstat/run_dralstat.h"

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
    stats_testing::WriteTeamSeason(data);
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
  for (const char* part : {"<table id=\"team\"", "<table id=\"batting\"", "<table id=\"pitching\"",
                           "<table id=\"batting-by-player\"", "<table id=\"games\"", "id=\"leaders\"",
                           "id=\"chart-runs\"", "id=\"chart-average\"", "id=\"chart-era\"", "<svg",
                           "data-series=\"Scored\"", "data-series=\"Ann Lee\"", "data-series=\"1 Smith\"",
                           "<td>.300</td>", "<td>2.57</td>",
                           // The heading, with the season so far.
                           ">Season through game 3, 04/15/24</p>", ">Won 1, lost 1, tied 1 \u00b7 11 runs for, 11 against</p>",
                           // Ticks labelled with the game numbers and their dates, and axis titles.
                           ">1</text>", ">3</text>", ">04/08/24</text>", ">Team's game number</text>", ">AVG</text>",
                           // The game log leads to the box scores.
                           "<a href=\"#game-1\">1</a>", "id=\"game-1\"", ">Game 1, 04/01/24, vs Hawks: won 5-3</h3>",
                           "No games yet: Second Base, Third Base"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  // Legends list only the series drawn: Ed Short is 2 plate appearances short; Jones an inning.
  for (const char* absent : {"Ed Short</li>", "2 Jones</li>", "Second Base</td>", "Pitcher 3</td>"})
    EXPECT_EQ(run.out.find(absent), std::string::npos) << absent;
}

// The page measured in the browser at a phone's size (in a frame 390 pixels wide: the browser's
// own window is at least 500) by a script put at its end, which tells the page around the frame
// the smallest text shown (an SVG label by its size on the screen) and how wide the page is.
TEST_F(PageInBrowser, OnAPhoneEveryTextIsAtLeast12PixelsAndNothingWidensThePage) {
  const std::string page = out.Read("season.html");
  const std::string script = R"(<script>
(function () {
  var smallest = 1000, what = '', count = 0;
  document.querySelectorAll('body *').forEach(function (el) {
    var own = Array.prototype.some.call(el.childNodes, function (n) { return n.nodeType === 3 && n.textContent.trim() !== ''; });
    if (!own || el.tagName === 'SCRIPT' || el.getClientRects().length === 0) return;
    var size = parseFloat(getComputedStyle(el).fontSize);
    if (el instanceof SVGElement) size *= el.ownerSVGElement.getScreenCTM().a;
    ++count;
    if (size < smallest) { smallest = size; what = el.tagName + ' ' + el.textContent.trim(); }
  });
  parent.postMessage('smallest=' + smallest.toFixed(2) + ' texts=' + count + ' viewport=' + innerWidth +
                     ' width=' + document.documentElement.scrollWidth + ' of=' + what, '*');
})();
</script>)";
  const std::size_t end = page.rfind("</body>");
  ASSERT_NE(end, std::string::npos);
  out.Write("measured.html", page.substr(0, end) + script + page.substr(end));
  out.Write("phone.html",
            "<!DOCTYPE html><html><body><pre id=\"measured\"></pre><script>window.addEventListener('message', "
            "function (e) { document.getElementById('measured').textContent = e.data; });</script>"
            "<iframe src=\"measured.html\" style=\"width:390px;height:844px;border:0\"></iframe></body></html>");
  const BrowserRun run = Chromium(profile, {"--window-size=1280,900", "--hide-scrollbars", "--virtual-time-budget=5000",
                                            "--dump-dom", "file://" + out.File("phone.html")});
  ASSERT_EQ(run.status, 0) << profile.Read("stderr.txt");
  const std::size_t at = run.out.find("<pre id=\"measured\">");
  ASSERT_NE(at, std::string::npos) << run.out;
  const std::string measured = run.out.substr(at, run.out.find("</pre>", at) - at);
  double smallest = 0;
  int texts = 0, viewport = 0, width = 0;
  ASSERT_EQ(std::sscanf(measured.c_str(), "<pre id=\"measured\">smallest=%lf texts=%d viewport=%d width=%d", &smallest,
                        &texts, &viewport, &width),
            4)
      << measured;
  EXPECT_EQ(viewport, 390) << measured;
  EXPECT_GE(smallest, 12.0) << measured;
  EXPECT_GT(texts, 100) << measured;
  // Tables scroll sideways inside their box; charts fit.
  EXPECT_LE(width, 390) << measured;
}

}  // namespace
