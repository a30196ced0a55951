#include "stats/cli.h"

#include <CLI/CLI.hpp>

#include <map>

#include "stats/commands.h"
#include "stats/data_folder.h"
#include "stats/repair.h"
#include "stats/text_report.h"

#ifndef DRALSTAT_VERSION
#define DRALSTAT_VERSION "0"
#endif

namespace stats {

namespace {

constexpr int kUsageError = 2;
constexpr const char* kVersion = "dralstat " DRALSTAT_VERSION;

struct Arguments {
  std::string folder = ".";
  std::string what;
  std::string format = "csv";
  std::string output;
  bool raw = false;
  int width = 80;
  bool teamTotals = false;
};

CLI::App* Command(CLI::App& app, const char* name, const char* description) {
  CLI::App* command = app.add_subcommand(name, description);
  command->set_version_flag("--version", kVersion);
  return command;
}

std::map<std::string, std::optional<Kind>> WhatChoices() {
  std::map<std::string, std::optional<Kind>> choices{{"all", std::nullopt}};
  for (const KindName& kind : kKinds) choices[kind.name] = kind.kind;
  return choices;
}

// A usage error found after parsing, reported as the parser reports its own.
int UsageError(const CLI::App& app, const std::string& message, std::ostream& out, std::ostream& err) {
  return app.exit(CLI::ValidationError(message), out, err) == 0 ? 0 : kUsageError;
}

}  // namespace

int RunDralstat(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Arguments args;
  CLI::App app{"Season reports, spreadsheet export, a web page and a check of the data files of "
               "the team, player and pitcher programs.",
               "dralstat"};
  app.set_version_flag("--version", kVersion);
  app.add_option("--dir", args.folder, "the data folder (default: the current folder)");
  app.require_subcommand(1);

  const std::map<std::string, std::optional<Kind>> choices = WhatChoices();
  std::vector<std::string> whatNames;
  for (const auto& [name, kind] : choices) whatNames.push_back(name);

  CLI::App* exportCommand = Command(app, "export", "records as CSV or JSON");
  exportCommand->add_option("--format", args.format, "csv (default) or json")
      ->check(CLI::IsMember({"csv", "json"}, CLI::ignore_case));
  exportCommand->add_option("--output", args.output, "the file to write (a folder for all as CSV)");
  exportCommand->add_flag("--raw", args.raw, "every field as its stored text");
  exportCommand->add_option("what", args.what, "games, team-totals, players, pitchers, names or all")
      ->required()
      ->check(CLI::IsMember(whatNames, CLI::ignore_case));

  CLI::App* reportCommand = Command(app, "report", "the season report as plain text");
  reportCommand->add_option("--width", args.width, "the line width (default 80)")
      ->check(CLI::Range(kNarrowestReport, 1000));

  CLI::App* htmlCommand = Command(app, "html", "the season as one web page with charts");
  htmlCommand->add_option("--output", args.output, "the page to write")->required();

  CLI::App* checkCommand = Command(app, "check", "verify every data file");
  CLI::App* repairCommand = Command(app, "repair", "recompute the running totals of the player and pitcher files");
  repairCommand->add_flag("--team-totals", args.teamTotals, "also rewrite the team totals from the game records");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err) == 0 ? 0 : kUsageError;
  }

  if (!IsFolder(args.folder)) return UsageError(app, "--dir: no folder " + args.folder, out, err);
  if (!args.output.empty() && IsDataFile(args.folder, args.output))
    return UsageError(app, "--output: " + args.output + " is a data file of the folder", out, err);

  if (exportCommand->parsed()) {
    ExportRequest request;
    for (const auto& [name, kind] : choices)
      if (CLI::detail::to_lower(args.what) == name) request.kind = kind;
    request.json = CLI::detail::to_lower(args.format) == "json";
    request.raw = args.raw;
    request.output = args.output;
    if (!request.kind && !request.json && request.output.empty())
      return UsageError(*exportCommand, "export all as CSV needs --output DIR", out, err);
    return ExportCommand(args.folder, request, out, err);
  }
  if (reportCommand->parsed()) return ReportCommand(args.folder, args.width, out, err);
  if (htmlCommand->parsed()) return HtmlCommand(args.folder, args.output, out, err);
  if (checkCommand->parsed()) return CheckCommand(args.folder, out, err);
  return Repair(args.folder, args.teamTotals, out, err);
}

}  // namespace stats
