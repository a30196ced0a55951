/*
 * Carries out the export, report, html and check commands on one season folder. The first three
 * load the season with warnings, gather what they need and hand Deliver a function that writes the
 * document to the chosen output. Warnings and "wrote" notes go to the error stream, so that
 * standard output holds the document alone. Check differs: its findings are the result and go to
 * standard output.
 */
#include "dralstat/commands.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "season/check.h"
#include "season/data_folder.h"
#include "dralstat/html_page.h"
#include "dralstat/paged_report.h"
#include "dralstat/game_log.h"
#include "dralstat/text_report.h"
#include "season/season_files.h"

namespace stats {

Season LoadWithWarnings(const std::string& folder, std::ostream& err) {
  Season season = LoadSeason(folder);
  auto warn = [&err](const Finding& f) { err << "dralstat: warning: " << FindingLine(f) << '\n'; };
  for (const Finding& f : TextReadingFindings(season)) warn(f);
  // Text findings are told at once, those of a record file only when it is opened. The hook keeps
  // a reference to err, so the stream must outlive the returned season.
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
  // When the output can't be opened, write is never called.
  if (!output) {
    streams.err << "dralstat: cannot write " << path << ": " << error << '\n';
    return false;
  }
  write(*output);
  // Failures during write show up here, so the result of Finish decides whether the document
  // counts as written.
  if (output->Finish()) return true;
  TellFailure(*output, streams);
  return false;
}

// Takes one of three ways: a single kind, all kinds in one JSON object, or all kinds as CSV files
// in a folder.
int ExportCommand(const std::string& folder, const ExportRequest& request, Streams& streams) {
  Season season = LoadWithWarnings(folder, streams.err);
  ExportFormat format{request.json, request.raw, request.bom, 0};
  if (request.kind) {
    const bool done = Deliver(request.output, streams, [&](Output& out) {
      WriteTable(season, *request.kind, format, out);
      // RowWriter ends a JSON table at its bracket, without a line end; CSV rows bring their own.
      if (format.json) out.Write("\n");
    });
    return done ? 0 : 1;
  }
  if (request.json) {
    // The tables sit one level inside the object: at depth 1 RowWriter indents rows by 4 spaces,
    // fields by 6 and the closing bracket by 2.
    format.depth = 1;
    const bool done = Deliver(request.output, streams, [&](Output& out) {
      out.Write("{");
      for (const KindName& kind : kKinds) {
        // Only Games goes without a comma, so it has to come first in kKinds for the object to be
        // valid JSON.
        out.Write(fmt::format("{}\n  \"{}\": ", kind.kind == Kind::Games ? "" : ",", kind.jsonName));
        WriteTable(season, kind.kind, format, out);
      }
      out.Write("\n}\n");
    });
    return done ? 0 : 1;
  }
  std::error_code ec;
  // A folder that already exists is no error.
  std::filesystem::create_directories(request.output, ec);
  if (ec) {
    streams.err << "dralstat: cannot make the folder " << request.output << ": " << ec.message() << '\n';
    return 1;
  }
  for (const KindName& kind : kKinds) {
    const std::string path = request.output + "/" + kind.name + ".csv";
    // Stops at the first failure; the files written before it stay.
    if (!Deliver(path, streams, [&](Output& out) { WriteTable(season, kind.kind, format, out); })) return 1;
    streams.err << "dralstat: wrote " << path << '\n';
  }
  return 0;
}

int ReportCommand(const std::string& folder, const ReportRequest& request, Streams& streams) {
  Season season = LoadWithWarnings(folder, streams.err);
  const std::size_t width = static_cast<std::size_t>(request.width);
  std::vector<const ReportSection*> sections;
  for (const std::string& key : request.sections) sections.push_back(FindSection(key));
  if (sections.empty() && !request.game)
    for (const char* key : kStandardSections) sections.push_back(FindSection(key));
  // Only the parts that the chosen sections need are summarized; a box score sets its own below.
  SummaryParts parts = NeedsOf(sections);
  if (request.game) {
    parts.games = true;
    parts.players = true;
    parts.files = true;
    const uint32_t code = GameCode(GameKey(*request.game));
    // A code of 0 leaves boxOf unset. Whether the game exists is decided by comparing keys after
    // the summary.
    if (code != 0) parts.boxOf = code;
  }
  const SeasonSummary summary = Summarize(season, parts);
  // Comes before Deliver, so a wrong game number doesn't touch an existing output file.
  if (request.game && std::none_of(summary.games.begin(), summary.games.end(),
                                   [&](const GameEntry& g) { return g.key == GameKey(*request.game); })) {
    streams.err << "dralstat: report: no game " << *request.game << " in " << season.games.shown << '\n';
    return 1;
  }
  const bool done = Deliver(request.output, streams, [&](Output& out) {
    LineSink sink = [&out](std::string_view line) {
      // After a failed write further lines are dropped; Deliver reports the failure at the end.
      if (out.Failed()) return;
      std::string& buffer = out.Buffer();
      buffer.append(line);
      buffer += '\n';
      out.Spill();
    };
    // The paging sink takes the lines from here on and passes its pages to the plain sink.
    if (request.paged) sink = PagedLines(std::make_shared<PagedReport>(PagedReport{width, PageDate()}), sink);
    // A box score stands alone, without the title, sections and notes below.
    if (request.game) {
      BoxScoreLines(summary, *request.game, width, sink);
      return;
    }
    TitleLines(width, sink);
    for (const ReportSection* section : sections) section->lines(summary, request.options, width, sink);
    // The game log alone shows no ratio.
    if (std::any_of(sections.begin(), sections.end(), [](const ReportSection* s) { return s->key != std::string_view("games"); }))
      NoteLines(width, sink);
  });
  if (!done) return 1;
  if (request.output != "-") streams.err << "dralstat: wrote " << request.output << '\n';
  return 0;
}

int HtmlCommand(const std::string& folder, const std::string& output, const ReportOptions& options, Streams& streams) {
  Season season = LoadWithWarnings(folder, streams.err);
  SummaryParts parts;
  parts.games = parts.players = parts.course = parts.box = true;
  const SeasonSummary summary = Summarize(season, parts);
  const std::string made = PageDate();
  if (!Deliver(output, streams, [&](Output& out) { WriteHtmlPage(summary, options, made, out); })) return 1;
  if (output != "-") streams.err << "dralstat: wrote " << output << '\n';
  return 0;
}

int CheckCommand(const std::string& folder, Streams& streams) {
  Season season = LoadSeason(folder);
  // An empty folder counts as a failure, so a mistyped folder name doesn't pass as sound.
  if (!season.AnyPresent()) {
    streams.out << "no data files in " << folder << '\n';
    return 1;
  }
  int problems = 0;
  for (const Finding& f : CheckSeason(season)) {
    streams.out << FindingLine(f) << '\n';
    // Findings that are no problem are printed but leave the status alone: three findings with one
    // problem give "1 problem found." and 1.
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
