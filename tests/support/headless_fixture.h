#pragma once
// A console on the headless backend over a fresh temporary data folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "support/temp_folder.h"

namespace testing_support {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest();

  // Row r of the screen as UTF-8 text, trailing blanks removed.
  std::string Row(int r) const { return con->screen().RowText(r); }
  // Row r of the screen as its 80 code page 437 bytes.
  std::string RowBytes(int r) const { return con->screen().RowBytes(r); }
  std::string Screen() const { return con->screen().Dump(); }
  // Text written at (row, column) on, as bytes.
  std::string At(int row, int column, int length) const {
    return RowBytes(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
  }

  // Runs the program until it ends (true) or waits for a key after the script has run out
  // (false); the screen, files and printer are then there to inspect.
  bool RunProgram(const std::function<void(console::Console&)>& program);
  // How the program last run ended (its status and report), when it ended.
  console::ProgramEnded ended{-1, ""};

  TempFolder data;
  TempFolder programs;
  console::HeadlessBackend backend;
  console::CapturedPrinter printer;
  std::unique_ptr<console::Console> con;
};

}  // namespace testing_support
