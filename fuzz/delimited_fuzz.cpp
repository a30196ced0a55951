// Reads fields of both kinds from arbitrary bytes until the file runs out. The first byte
// chooses the kinds (bit i: field i mod 8 is an integer); the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "os/plain_data_files.h"
#include "text/errors.h"
#include "season/delimited.h"

namespace {

constexpr int kChannel = 6;

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string MakeFolder() {
  std::string pattern = "/tmp/dral-fuzz-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Check(mkdtemp(name.data()) != nullptr);
  return name.data();
}

// The data files of a folder with one text file open for input; each run puts its bytes in the
// file's place.
struct Harness {
  Harness() : folder(MakeFolder()), files(folder) {
    std::ofstream(folder + "/fuzz.seq").close();
    files.OpenTextFile("fuzz.seq", kChannel, console::TextMode::Input);
    unlink((folder + "/fuzz.seq").c_str());
    rmdir(folder.c_str());
  }
  std::string folder;
  console::PlainDataFiles files;
};

// Nothing but blanks and zero bytes before the end (or a byte 26).
bool OnlyFillerLeft(const console::TextInput& in) {
  for (std::size_t i = in.pos; i < in.data.size() && in.data[i] != 26; ++i)
    if (in.data[i] != ' ' && in.data[i] != '\0') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static Harness harness;
  if (size == 0) return 0;
  console::PlainDataFiles& con = harness.files;
  const unsigned kinds = data[0];
  console::TextInput& in = con.files().Input(kChannel);
  in.data.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  in.pos = 0;

  for (std::size_t field = 0;; ++field) {
    const std::size_t before = in.pos;
    const bool integer = (kinds >> (field % 8)) & 1u;
    try {
      if (integer) {
        kit::ReadIntegerField(con, kChannel);
      } else {
        Check(kit::ReadTextField(con, kChannel).size() <= in.data.size() - before);
      }
    } catch (const console::BasicError& e) {
      // A failed read reads nothing.
      Check(in.pos == before);
      if (e.number == console::kInputPastEnd) {
        Check(OnlyFillerLeft(in));
        break;
      }
      Check(e.number == console::kOverflow && integer);
      kit::ReadTextField(con, kChannel);
    }
    Check(in.pos > before && in.pos <= in.data.size());
  }
  return 0;
}
