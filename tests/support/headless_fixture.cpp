/*
 * Builds the console that headless tests run on, and turns the exceptions that stop a program into
 * RunProgram's result.
 */
#include "support/headless_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace testing_support {

// con is declared after the folders, backend and printer, so they exist by the time it is built
// from them.
HeadlessTest::HeadlessTest()
    : con(std::make_unique<console::Console>(backend, printer, data.path(), programs.path())) {}

}  // namespace testing_support

namespace testing_support {

bool HeadlessTest::RunProgram(const std::function<void(console::Console&)>& program) {
  try {
    program(*con);
  } catch (const console::ProgramEnded& end) {
    ended = end;
    return true;
  } catch (const console::ScriptExhausted&) {
    // ended is not touched here and still holds its earlier value.
    return false;
  }
  ADD_FAILURE() << "the program returned without ending";
  return true;
}

}  // namespace testing_support
