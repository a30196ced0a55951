/*
 * Checks the bytes CursesRenderer sends for a Screen by giving curses a temporary file as its
 * output. A test calls Start, changes screen_, calls Present and looks for text and escape
 * sequences in what Sent returns. Sent gives only the bytes added since its previous call, so
 * calling it also marks where the next check begins. The last test needs no renderer and checks
 * the choice of cursor codes alone.
 */
#include "console/terminal_render.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "console/screen.h"

namespace console {
namespace {

// curses drawing into a file, read back as the terminal would have received it.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr); }
  void TearDown() override {
    // The renderer was given both streams, so it goes before they are closed.
    renderer_.reset();
    if (out_) std::fclose(out_);
    if (in_) std::fclose(in_);
    std::setlocale(LC_ALL, "C");
  }

  void Start(const char* termType, bool utf8 = true) {
    out_ = std::tmpfile();
    in_ = std::fopen("/dev/null", "r");
    ASSERT_TRUE(out_ && in_);
    renderer_ = std::make_unique<CursesRenderer>(out_, in_, termType, utf8);
    renderer_->Resize(25, 80);
    // Drops what starting up and the first Resize sent, so that a test sees only its own drawing.
    Sent();
  }

  // The bytes sent since the last call.
  std::string Sent() {
    std::fflush(out_);
    // The seek leaves the file position at the end, where the next output belongs, and pread below
    // does not move it.
    const off_t end = lseek(fileno(out_), 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(end - read_), '\0');
    if (!bytes.empty()) {
      EXPECT_EQ(pread(fileno(out_), bytes.data(), bytes.size(), read_), end - read_);
    }
    read_ = end;
    return bytes;
  }

  void Put(int row, int col, std::initializer_list<unsigned char> bytes) {
    screen_.Move(row, col);
    // Built from a range and not from a C string, so that a 0 among the bytes does not cut the
    // text short.
    std::string text(bytes.begin(), bytes.end());
    screen_.WriteText(text);
  }

  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  off_t read_ = 0;
  Screen screen_;
  std::unique_ptr<CursesRenderer> renderer_;
};

TEST_F(RenderTest, CodePageGlyphsGoOutAsUnicodeNeverAsControlCodes) {
  Start("xterm-256color");
  Put(5, 10, {201, 205, 187, 17, 24, 25, 26, 27, 0, 'A', 176, 219, 130});
  renderer_->Present(screen_);
  const std::string sent = Sent();
  for (const char* glyph : {"╔", "═", "╗", "◄", "↑", "↓", "→", "←", "░", "█", "é"})
    EXPECT_NE(sent.find(glyph), std::string::npos) << glyph;
  // These are bytes 0, 17, 24, 25 and 26 of the text. Byte 27 is left out because it is ESC, which
  // begins the terminal's own sequences.
  for (char control : {'\x00', '\x11', '\x18', '\x19', '\x1a'})
    EXPECT_EQ(sent.find(control), std::string::npos) << int(control);
}

TEST_F(RenderTest, WithoutUtf8OnlyAsciiStandInsGoOut) {
  // Undoes the UTF-8 locale from SetUp before curses starts.
  std::setlocale(LC_ALL, "C");
  Start("xterm-256color", /*utf8=*/false);
  Put(1, 1, {201, 205, 205, 187});
  Put(2, 1, {186, 176, 219, 186});
  renderer_->Present(screen_);
  const std::string sent = Sent();
  for (unsigned char c : sent) EXPECT_LT(c, 0x80);
  EXPECT_NE(sent.find("+"), std::string::npos);
  // The double bar 186 becomes |, and both the light shade 176 and the full block 219 become #.
  EXPECT_NE(sent.find("|##|"), std::string::npos);
}

TEST_F(RenderTest, SendsOnlyWhatChanged) {
  Start("xterm-256color");
  screen_.Move(3, 1);
  screen_.WriteText("THE FIRST ROW OF TEXT");
  screen_.Move(10, 1);
  screen_.WriteText("ANOTHER ROW");
  renderer_->Present(screen_);
  EXPECT_NE(Sent().find("THE FIRST ROW OF TEXT"), std::string::npos);

  renderer_->Present(screen_);
  EXPECT_EQ(Sent(), "");

  // Column 9 is the R of ROW, so the row now reads ANOTHER QOW and one cell differs.
  screen_.Move(10, 9);
  screen_.WriteText("Q");
  renderer_->Present(screen_);
  const std::string sent = Sent();
  EXPECT_NE(sent.find('Q'), std::string::npos);
  EXPECT_EQ(sent.find("FIRST"), std::string::npos);
  EXPECT_EQ(sent.find("ANOTHER"), std::string::npos);
}

struct ColourCase {
  const char* term;
  int fg, bg;
  std::vector<std::string> sequences;
};

// Each listed sequence must appear, in whatever order. Colour 9 on 2, for example, is bright blue,
// 8 + 1, on green: the terminal's blue is 4, giving 90 + 4 = 94, and green is 2 in both
// numberings, giving 42. Plain xterm shows 15 as bold with colour 37 instead of 97.
TEST_F(RenderTest, TextPaletteColoursMapToTheTerminalsColours) {
  // The palette numbers blue 1, red 4, brown 6; the terminal's are red 1, blue 4, yellow 3.
  const ColourCase cases[] = {
      // The edited field's 0 on 7 is the reverse of the terminal's own colours.
      {"xterm-256color", 0, 7, {"\x1b[0;7m"}},
      {"xterm-256color", 0, 3, {"\x1b[30m", "\x1b[46m"}},
      {"xterm-256color", 1, 0, {"\x1b[34m", "\x1b[40m"}},
      {"xterm-256color", 4, 1, {"\x1b[31m", "\x1b[44m"}},
      {"xterm-256color", 6, 3, {"\x1b[33m", "\x1b[46m"}},
      {"xterm-256color", 15, 0, {"\x1b[97m"}},
      {"xterm-256color", 9, 2, {"\x1b[94m", "\x1b[42m"}},
      {"xterm", 15, 0, {"\x1b[0;1m", "\x1b[37m"}},
      {"vt100", 0, 7, {"\x1b[0;7m"}},
  };
  for (const ColourCase& c : cases) {
    // A renderer is tied to one terminal type, so every case gets a new one with new files.
    TearDown();
    SetUp();
    // The new output file starts empty; the old position would lie beyond its end.
    read_ = 0;
    Start(c.term);
    screen_.Clear();
    screen_.SetColors(c.fg, c.bg);
    screen_.Move(12, 30);
    screen_.WriteText("COLOURED");
    // screen_ outlives the case, so the next Clear must not run under this case's colours.
    screen_.SetColors(7, 0);
    renderer_->Present(screen_);
    const std::string sent = Sent();
    for (const std::string& sequence : c.sequences)
      EXPECT_NE(sent.find(sequence), std::string::npos)
          << c.term << " " << c.fg << " on " << c.bg << ": " << ::testing::PrintToString(sent);
  }
}

// Normal text is the terminal's default pair: a clock tick while a menu waits (cursor hidden)
// sends the changed digit and nothing else, no colours and no trip of the hidden cursor.
TEST_F(RenderTest, AClockTickSendsOnlyTheChangedCharacters) {
  Start("xterm-256color");
  screen_.cursorVisible = false;
  screen_.Move(2, 68);
  screen_.WriteText("16:31:05");
  renderer_->Present(screen_);
  const std::string first = Sent();
  EXPECT_EQ(first.find("\x1b[37m"), std::string::npos) << ::testing::PrintToString(first);
  EXPECT_EQ(first.find("\x1b[40m"), std::string::npos) << ::testing::PrintToString(first);
  screen_.Move(2, 68);
  screen_.WriteText("16:31:06");
  renderer_->Present(screen_);
  const std::string tick = Sent();
  EXPECT_NE(tick.find('6'), std::string::npos);
  // Eight bytes are room for one full cursor address, ESC[2;75H with its 7 bytes, and the changed
  // digit in column 75.
  EXPECT_LE(tick.size(), 8u) << ::testing::PrintToString(tick);
}

TEST_F(RenderTest, CursorShapeFollowsTheModel) {
  Start("xterm-256color");
  screen_.cursorShape = {0, 12};
  renderer_->Present(screen_);
  EXPECT_NE(Sent().find("\x1b[2 q"), std::string::npos);
  screen_.cursorShape = {0, 13};  // still a block: nothing to send
  screen_.Move(2, 3);
  renderer_->Present(screen_);
  // Searching for the ending alone catches a cursor shape sequence with whatever number.
  EXPECT_EQ(Sent().find(" q"), std::string::npos);
  screen_.cursorShape = {11, 13};
  screen_.Move(2, 2);
  renderer_->Present(screen_);
  EXPECT_NE(Sent().find("\x1b[4 q"), std::string::npos);
  renderer_->Suspend();
  const std::string sent = Sent();
  EXPECT_NE(sent.find("\x1b[0 q"), std::string::npos);
  EXPECT_NE(sent.find("\x1b[?1049l"), std::string::npos);
}

TEST_F(RenderTest, TooSmallATerminalAsksToBeEnlargedThenShowsTheScreenAgain) {
  Start("xterm-256color");
  screen_.Move(4, 3);
  screen_.WriteText("MENU TEXT");
  renderer_->Present(screen_);
  Sent();
  // One row short of the 25 the screen needs. The message comes from Resize itself, without a
  // Present.
  renderer_->Resize(24, 80);
  EXPECT_NE(Sent().find(kEnlargeMessage), std::string::npos);
  screen_.Move(5, 3);
  screen_.WriteText("WRITTEN MEANWHILE");
  renderer_->Present(screen_);
  EXPECT_EQ(Sent().find("WRITTEN"), std::string::npos);
  // No Present follows, so the enlarging Resize has to draw the text that was held back as well as
  // the old.
  renderer_->Resize(30, 100);
  const std::string sent = Sent();
  EXPECT_NE(sent.find("MENU TEXT"), std::string::npos);
  EXPECT_NE(sent.find("WRITTEN MEANWHILE"), std::string::npos);
}

TEST_F(RenderTest, SuspendAndResumeDrawEverythingAgain) {
  Start("xterm-256color");
  screen_.Move(7, 7);
  screen_.WriteText("KEPT ACROSS A STOP");
  renderer_->Present(screen_);
  renderer_->Suspend();
  // Drops the output of Suspend, so that the checks below see only what Resume draws.
  Sent();
  renderer_->Resume();
  const std::string sent = Sent();
  EXPECT_NE(sent.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(sent.find("KEPT ACROSS A STOP"), std::string::npos);
}

TEST_F(RenderTest, EmergencyRestoreLeavesTheAlternateScreenAndResetsTheCursor) {
  Start("xterm-256color");
  const std::string bytes = renderer_->EmergencyRestore();
  EXPECT_NE(bytes.find("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[0 q"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[?25h"), std::string::npos);
  // A $< would begin a terminfo padding mark, which is meant for tputs and would show up as text
  // if sent raw.
  EXPECT_EQ(bytes.find("$<"), std::string::npos);
}

// Where ss is given, its parameter is filled with 2 for the block, 4 for the underline and 0 for
// the reset. Where it is null, the terminal's name and the tmux flag decide: screen gets the same
// codes under tmux and empty strings, nothing to send, without it.
TEST(CursorShapeCodes, ChosenByWhatTheTerminalKnows) {
  struct Case {
    const char* term;
    const char* ss;
    bool tmux;
    const char* block;
    const char* underline;
    const char* reset;
  };
  const Case cases[] = {
      {"xterm-256color", "\x1b[%p1%d q", false, "\x1b[2 q", "\x1b[4 q", "\x1b[0 q"},
      {"linux", nullptr, false, "\x1b[?6c", "\x1b[?2c", "\x1b[?0c"},
      {"screen", nullptr, true, "\x1b[2 q", "\x1b[4 q", "\x1b[0 q"},
      {"rxvt-unicode-256color", nullptr, false, "\x1b[2 q", "\x1b[4 q", "\x1b[0 q"},
      {"screen", nullptr, false, "", "", ""},
      {"vt100", nullptr, false, "", "", ""},
  };
  for (const Case& c : cases) {
    const CursorShapeCodes codes = CursorShapeCodesFor(c.term, c.ss, c.tmux);
    EXPECT_EQ(codes.block, c.block) << c.term;
    EXPECT_EQ(codes.underline, c.underline) << c.term;
    EXPECT_EQ(codes.reset, c.reset) << c.term;
  }
}

}  // namespace
}  // namespace console
