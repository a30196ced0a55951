#include "stats/commands.h"

#include <fmt/format.h>
#include <strings.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "console/errors.h"
#include "console/files.h"
#include "stats/check.h"
#include "stats/data_folder.h"
#include "stats/export_formats.h"
#include "stats/html_page.h"
#include "stats/text_report.h"
#include "team/game_state.h"

namespace stats {

namespace {

// Loads the folder and warns of what cannot be read; the rest is still reported.
Season LoadWithWarnings(const std::string& folder, std::ostream& err) {
  Season season = LoadSeason(folder);
  for (const Finding& f : ReadingFindings(season)) err << "dralstat: warning: " << FindingLine(f) << '\n';
  return season;
}

// The whole text in place of the file, or on out when no file is named.
bool Deliver(const std::string& text, const std::string& path, std::ostream& out, std::ostream& err) {
  if (path.empty()) {
    out << text;
    return true;
  }
  try {
    console::ReplaceFileAtomically(path, text);
    return true;
  } catch (const console::BasicError& e) {
    err << "dralstat: cannot write " << path << ": " << console::ErrorText(e.number) << '\n';
    return false;
  }
}

bool AllNames(const char* name, const std::string& candidate) { return strcasecmp(name, candidate.c_str()) == 0; }

}  // namespace

bool IsDataFile(const std::string& folder, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = fs::absolute(path, ec);
  const fs::path parent = fs::weakly_canonical(target.parent_path(), ec);
  if (ec || !fs::equivalent(parent, fs::path(folder), ec)) return false;
  const std::string name = target.filename().string();
  std::vector<const char*> data = {team::kGameFileName, team::kTotalsFileName, pitcher::kNamesFileName};
  for (int n = 1; n <= player::kPositionCount; ++n) data.push_back(player::PositionNumbered(n).fileName);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) data.push_back(pitcher::PitcherFileName(p));
  for (const char* file : data)
    if (AllNames(file, name)) return true;
  return false;
}

int ExportCommand(const std::string& folder, const ExportRequest& request, std::ostream& out, std::ostream& err) {
  const Season season = LoadWithWarnings(folder, err);
  if (request.kind) {
    const Table table = ExportTable(season, *request.kind);
    const std::string text = request.json ? TableJson(table, request.raw).dump(2) + "\n" : TableCsv(table, request.raw);
    return Deliver(text, request.output, out, err) ? 0 : 1;
  }
  if (request.json) {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const KindName& kind : kKinds) all[kind.jsonName] = TableJson(ExportTable(season, kind.kind), request.raw);
    return Deliver(all.dump(2) + "\n", request.output, out, err) ? 0 : 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(request.output, ec);
  if (ec) {
    err << "dralstat: cannot make the folder " << request.output << ": " << ec.message() << '\n';
    return 1;
  }
  for (const KindName& kind : kKinds) {
    const std::string path = request.output + "/" + kind.name + ".csv";
    if (!Deliver(TableCsv(ExportTable(season, kind.kind), request.raw), path, out, err)) return 1;
    out << "wrote " << path << '\n';
  }
  return 0;
}

int ReportCommand(const std::string& folder, int width, std::ostream& out, std::ostream& err) {
  out << TextReport(FiguresOf(LoadWithWarnings(folder, err)), width);
  return 0;
}

int HtmlCommand(const std::string& folder, const std::string& output, std::ostream& out, std::ostream& err) {
  if (!Deliver(HtmlPage(FiguresOf(LoadWithWarnings(folder, err))), output, out, err)) return 1;
  out << "wrote " << output << '\n';
  return 0;
}

int CheckCommand(const std::string& folder, std::ostream& out, std::ostream&) {
  const Season season = LoadSeason(folder);
  int problems = 0;
  for (const Finding& f : CheckSeason(season)) {
    out << FindingLine(f) << '\n';
    if (f.problem) ++problems;
  }
  if (problems == 0) {
    out << "The data files are sound.\n";
    return 0;
  }
  out << fmt::format("{} problem{} found.\n", problems, problems == 1 ? "" : "s");
  return 1;
}

}  // namespace stats
