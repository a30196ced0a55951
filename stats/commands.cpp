/*
 * Runs the export, report, page and check commands over a season's data folder. Each loads the
 * season first; all but the check send warnings of unreadable data to the error stream and go on
 * with the rest. What they produce goes through Deliver, which opens the target, hands it to a
 * callback and then asks whether the writing succeeded, so that a false becomes exit status 1.
 * IsDataFile stands apart from that path and only tells whether a name would land on one of the
 * folder's own files.
 */
#include "stats/commands.h"

#include <fmt/format.h>
#include <strings.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "stats/check.h"
#include "stats/data_folder.h"
#include "stats/html_page.h"
#include "stats/text_report.h"
#include "team/game_state.h"

namespace stats {

namespace {

// Finds the files of the folder and warns of what cannot be read, each record file as it is
// opened; the rest is still reported.
Season LoadWithWarnings(const std::string& folder, std::ostream& err) {
  Season season = LoadSeason(folder);
  // warn is copied into onOpen, which outlives this call, yet it holds err by reference: the
  // stream must live as long as the season does.
  auto warn = [&err](const Finding& f) { err << "dralstat: warning: " << FindingLine(f) << '\n'; };
  for (const Finding& f : TextReadingFindings(season)) warn(f);
  season.onOpen = [warn](const RecordFile& file) {
    for (const Finding& f : RecordReadingFindings(file)) warn(f);
  };
  return season;
}

// Writes to the output named by path; false, having said why, when it cannot be opened or
// written.
bool Deliver(const std::string& path, Streams& streams, const std::function<void(Output&)>& write) {
  std::string error;
  const std::unique_ptr<Output> output = OpenOutput(path, streams.out, error);
  if (!output) {
    streams.err << "dralstat: cannot write " << path << ": " << error << '\n';
    return false;
  }
  write(*output);
  // The callback returns nothing, so a failed write shows only here; success may not be reported
  // before Finish.
  if (output->Finish()) return true;
  TellFailure(*output, streams);
  return false;
}

bool SameName(const char* name, const std::string& candidate) { return strcasecmp(name, candidate.c_str()) == 0; }

}  // namespace

bool IsDataFile(const std::string& folder, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = fs::absolute(FollowedPath(path), ec);
  // Only the parent is resolved, and weakly, so the target itself need not exist yet; its name is
  // compared separately below.
  const fs::path parent = fs::weakly_canonical(target.parent_path(), ec);
  // Compares the directories themselves and not their spelling, so "season" and "./season" agree.
  if (ec || !fs::equivalent(parent, fs::path(folder), ec)) return false;
  const std::string name = target.filename().string();
  std::vector<const char*> data = {team::kGameFileName, team::kTotalsFileName, pitcher::kNamesFileName};
  for (int n = 1; n <= player::kPositionCount; ++n) data.push_back(player::PositionNumbered(n).fileName);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) data.push_back(pitcher::PitcherFileName(p));
  for (const char* file : data)
    if (SameName(file, name)) return true;
  return false;
}

int ExportCommand(const std::string& folder, const ExportRequest& request, Streams& streams) {
  Season season = LoadWithWarnings(folder, streams.err);
  ExportFormat format{request.json, request.raw, request.bom, 0};
  if (request.kind) {
    const bool done = Deliver(request.output, streams, [&](Output& out) {
      WriteTable(season, *request.kind, format, out);
      if (format.json) out.Write("\n");
    });
    return done ? 0 : 1;
  }
  if (request.json) {
    format.depth = 1;
    const bool done = Deliver(request.output, streams, [&](Output& out) {
      out.Write("{");
      for (const KindName& kind : kKinds) {
        // The comma goes before each member but Games, so Games must stay first in kKinds or the
        // document would not parse.
        out.Write(fmt::format("{}\n  \"{}\": ", kind.kind == Kind::Games ? "" : ",", kind.jsonName));
        WriteTable(season, kind.kind, format, out);
      }
      out.Write("\n}\n");
    });
    return done ? 0 : 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(request.output, ec);
  if (ec) {
    streams.err << "dralstat: cannot make the folder " << request.output << ": " << ec.message() << '\n';
    return 1;
  }
  for (const KindName& kind : kKinds) {
    const std::string path = request.output + "/" + kind.name + ".csv";
    // The first failure ends the command; the files written before it stay in the folder.
    if (!Deliver(path, streams, [&](Output& out) { WriteTable(season, kind.kind, format, out); })) return 1;
    streams.out << "wrote " << path << '\n';
  }
  return 0;
}

int ReportCommand(const std::string& folder, int width, const std::string& output, Streams& streams) {
  Season season = LoadWithWarnings(folder, streams.err);
  const std::string report = TextReport(FiguresOf(season), width);
  if (!Deliver(output, streams, [&](Output& out) { out.Write(report); })) return 1;
  // With "-" the report itself went to standard output, and this note would end up inside it.
  if (output != "-") streams.out << "wrote " << output << '\n';
  return 0;
}

int HtmlCommand(const std::string& folder, const std::string& output, Streams& streams) {
  Season season = LoadWithWarnings(folder, streams.err);
  // The true asks for the course game by game, which the page's charts draw.
  const SeasonFigures figures = FiguresOf(season, true);
  if (!Deliver(output, streams, [&](Output& out) { WriteHtmlPage(figures, out); })) return 1;
  if (output != "-") streams.out << "wrote " << output << '\n';
  return 0;
}

int CheckCommand(const std::string& folder, Streams& streams) {
  Season season = LoadSeason(folder);
  if (!season.AnyPresent()) {
    streams.out << "no data files in " << folder << '\n';
    return 1;
  }
  int problems = 0;
  for (const Finding& f : CheckSeason(season)) {
    streams.out << FindingLine(f) << '\n';
    // Only findings marked as problems decide the status: three lines with one problem among them
    // end in "1 problem found." and 1, while lines without a problem still end in 0.
    if (f.problem) ++problems;
  }
  if (problems == 0) {
    streams.out << "The data files are sound.\n";
    return 0;
  }
  streams.out << fmt::format("{} problem{} found.\n", problems, problems == 1 ? "" : "s");
  return 1;
}

}  // namespace stats
