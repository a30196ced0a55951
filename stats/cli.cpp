/*
 * Turns a command line into one call of a season command and its exit status. RunDralstat hands
 * the arguments to Run, which moves the command word to the front, lets CLI11 fill one shared
 * Arguments object, checks what the parser cannot, and passes a request to the chosen command.
 * Helpers that scan the raw words before parsing share kValueOptions, so an option's value is not
 * mistaken for a command. After Run returns, standard output is flushed and a write failure there
 * can still change a success into a failure.
 */
#include "stats/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

#include "stats/backup_commands.h"
#include "stats/commands.h"
#include "stats/data_folder.h"
#include "stats/figure_value.h"
#include "stats/schedule.h"
#include "stats/leftovers.h"
#include "stats/import.h"
#include "stats/repair.h"
#include "stats/report_sections.h"
#include "stats/text_report.h"

#ifndef DRALSTAT_VERSION
// Must be a string literal, because kVersion joins it to the program name by placing the two side
// by side.
#define DRALSTAT_VERSION "0"
#endif

namespace stats {

namespace {

// Whatever nonzero code the parser would return for a bad command line is replaced by this one, so
// callers see a single status for wrong usage.
constexpr int kUsageError = 2;
constexpr const char* kVersion = "dralstat " DRALSTAT_VERSION;
constexpr const char* kCommands[] = {"export", "report", "html", "check", "repair",
                                     "import", "schedule", "backup", "restore"};
// The options that take a value, in every spelling: a command is the first word that is
// neither one of them, nor their value, nor another option.
constexpr const char* kValueOptions[] = {"-d",         "--dir",  "-o", "--output", "-f", "--format", "--width",
                                         "--game",     "--min-pa-per-game", "--min-ip-per-game",
                                         "--position", "--pitcher"};

// A raw string, printed as the help's footer, so its line breaks and column spacing reach the
// reader as typed here.
constexpr const char* kExamples = R"(EXAMPLES:
  dralstat -d ~/dral-data report          the season report on the screen
  dralstat report --width 120 -o rep.txt  a wider report, into a file
  dralstat report --leaders --games       the leaders and the game log
  dralstat report --all                   every section, as DralMain shows it
  dralstat report --game 7                the box score of game 7
  dralstat export -f json players         one kind as JSON, on standard output
  dralstat export --bom -o season all     every kind as CSV, into season/
  dralstat html -o season.html            a web page with charts
  dralstat schedule -o next.ics           the games to come, for a calendar
  dralstat check || dralstat repair       mend what check finds
  dralstat import -d new all season       season/*.csv into the folder new
  dralstat import players --position 2 catcher.csv
                                          a spreadsheet's games of the catcher
  dralstat backup                         the season into backups/, one ZIP archive
  dralstat restore backups/backup-2026-12-24-180512.zip
                                          that backup's files back in place
)";

// One object receives the options of every command: several commands bind their own --output or
// --dir to the same member, which works because exactly one command is parsed in a run. Empty text
// and 0 stand for "not given", and the checks after parsing rely on that.
struct Arguments {
  std::string folder = ".";
  std::string what;
  std::string format = "csv";
  std::string output;
  std::string from;
  bool raw = false;
  bool bom = false;
  int width = 80;
  bool teamTotals = false;
  bool force = false;
  bool leaders = false;
  bool games = false;
  bool all = false;
  std::string game;
  std::string minPa, minIp;
  int position = 0;
  int pitcher = 0;
  bool again = false;
};

// A count per game as typed ("2", "3.1"), in thousandths; none when it is not a number of at
// most three decimals or is below 0.
std::optional<int64_t> PerGame(const std::string& text) {
  // "3.1" becomes 3100. Text of blanks alone is refused here as well as empty text, so neither can
  // pass for a count of 0.
  const FigureValue value = ReadFigure(text);
  if (text.empty() || !value.number || !value.plain || value.milli < 0 || text.find_first_not_of(" ") == std::string::npos)
    return std::nullopt;
  return value.milli;
}

std::string CommandList() {
  std::string list;
  for (const char* c : kCommands) list += std::string(list.empty() ? "" : ", ") + c;
  return list;
}

bool IsCommand(const std::string& word) {
  return std::any_of(std::begin(kCommands), std::end(kCommands), [&](const char* c) { return word == c; });
}

bool TakesValue(const std::string& option) {
  return std::any_of(std::begin(kValueOptions), std::end(kValueOptions), [&](const char* o) { return option == o; });
}

// A lone "-" is not an option but a value, since it names standard output.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// "--dir" of "--dir=x", "-d" of "-dx".
std::string OptionName(const std::string& arg) {
  if (arg.starts_with("--")) return arg.substr(0, arg.find('='));
  return arg.substr(0, 2);
}

// True when the option's value is the next argument.
bool ValueFollows(const std::string& arg) {
  // "--dir" and "-d" take the next word, while "--dir=x" and "-dx" carry their value already, so
  // nothing after them may be skipped.
  return TakesValue(OptionName(arg)) && (arg.starts_with("--") ? arg.find('=') == std::string::npos : arg.size() == 2);
}

// The index of the command word among args, or -1.
int CommandAt(const std::vector<std::string>& args) {
  // For "-d data report", "-d" is an option whose value follows, so the index jumps over "data"
  // and the answer is 2. Without the jump "data" would be taken for the command. A "--" before any
  // command word ends the search with -1.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") return -1;
    if (!IsOption(args[i])) return static_cast<int>(i);
    if (ValueFollows(args[i])) ++i;
  }
  return -1;
}

int Usage(std::ostream& err, const std::string& message) {
  err << "dralstat: " << message << "; commands: " << CommandList() << '\n';
  return kUsageError;
}

// The first option of args (the command's) that the command does not know.
std::string UnknownOption(const CLI::App& command, const std::vector<std::string>& args) {
  // Starts at 1 because the command word stands at 0 by the time this is called. Values are
  // stepped over as in CommandAt, so a value beginning with a dash is not reported as an option.
  // The help and version spellings pass by name, whatever the lookup says.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") break;
    if (!IsOption(arg)) continue;
    const std::string name = OptionName(arg);
    if (command.get_option_no_throw(name) == nullptr && name != "-h" && name != "--help" && name != "--version")
      return name;
    if (ValueFollows(arg)) ++i;
  }
  return "";
}

// Every command gets its own --dir and --version, because Run moves the command ahead of all
// options and they are then parsed as the command's. All the --dir options write the same folder
// member.
CLI::App* Command(CLI::App& app, const char* name, const char* description, Arguments& args) {
  CLI::App* command = app.add_subcommand(name, description);
  command->set_version_flag("--version", kVersion);
  command->add_option("-d,--dir", args.folder, "the data folder (default: the current folder)");
  return command;
}

// "all" maps to no kind, which is how the requests ask for every kind at once. The derived kinds
// are left out, so import, which checks against these names, refuses them.
std::map<std::string, std::optional<Kind>> WhatChoices() {
  std::map<std::string, std::optional<Kind>> choices{{"all", std::nullopt}};
  for (const KindName& kind : kKinds) choices[kind.name] = kind.kind;
  return choices;
}

// A usage error found after parsing, reported as the parser reports its own.
int UsageError(const CLI::App& app, const std::string& message, std::ostream& out, std::ostream& err) {
  // Passing the message through the parser's own exit gives it the same wording and destination as
  // a parse error, and the status is then narrowed to kUsageError.
  return app.exit(CLI::ValidationError(message), out, err) == 0 ? 0 : kUsageError;
}

int Run(const std::vector<std::string>& given, Streams& streams) {
  std::ostream &out = streams.out, &err = streams.err;
  // The command first, then every option wherever it was given, so that options are taken
  // before and after the command alike.
  std::vector<std::string> args = given;
  // Found on the words as given, before the parser sees them, so that a missing or misspelled
  // command gets a message listing the commands.
  const int at = CommandAt(args);
  const bool asksForHelp = std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == "--help" || a == "-h" || a == "--version";
  });
  // Without a command only a request for help or the version may go on to the parser, which
  // answers it itself.
  if (at < 0 && !asksForHelp) return Usage(err, "a command is required");
  if (at >= 0 && !IsCommand(args[static_cast<std::size_t>(at)]))
    return Usage(err, "unknown command '" + args[static_cast<std::size_t>(at)] + "'");
  // Moves the one command word and keeps the rest in order: "-d data report --all" with the
  // command at 2 becomes "report -d data --all".
  if (at > 0) std::rotate(args.begin(), args.begin() + at, args.begin() + at + 1);

  // The options registered below hold references to these members, so the object has to outlive
  // the parse.
  Arguments a;
  CLI::App app{"Season reports, spreadsheet export, a web page and a check of the data files of "
               "the team, player and pitcher programs.",
               "dralstat"};
  app.set_version_flag("--version", kVersion);
  app.add_option("-d,--dir", a.folder, "the data folder (default: the current folder)");
  app.footer(kExamples);
  app.require_subcommand(1);

  const std::map<std::string, std::optional<Kind>> choices = WhatChoices();
  std::vector<std::string> whatNames;
  for (const auto& [name, kind] : choices) whatNames.push_back(name);
  // Export alone is offered the derived kinds on top of the common names; import keeps the shorter
  // list.
  std::vector<std::string> exportNames = whatNames;
  for (const KindName& kind : kDerivedKinds) exportNames.push_back(kind.name);

  CLI::App* exportCommand = Command(app, "export", "records as CSV or JSON", a);
  exportCommand->add_option("-f,--format", a.format, "csv (default) or json")
      ->check(CLI::IsMember({"csv", "json"}, CLI::ignore_case));
  exportCommand->add_option("-o,--output", a.output,
                            "the file to write, - for standard output (default); a folder for all as CSV");
  exportCommand->add_flag("--raw", a.raw, "every field as its stored text");
  exportCommand->add_flag("--bom", a.bom, "CSV: begin each file with the byte-order mark some spreadsheets need");
  exportCommand->add_option("what", a.what, "games, team-totals, players, pitchers, names,\nall or players-by-name")
      ->required()
      ->check(CLI::IsMember(exportNames, CLI::ignore_case));

  CLI::App* reportCommand = Command(app, "report", "the season report as plain text", a);
  reportCommand->add_option("--width", a.width, "the line width (default 80); a narrow table is wrapped")
      ->check(CLI::Range(kNarrowestReport, 1000));
  reportCommand->add_option("-o,--output", a.output, "the file to write, - for standard output (default)");
  reportCommand->add_flag("--leaders", a.leaders, "the leaders of the season instead");
  reportCommand->add_flag("--games", a.games, "the game log instead (with --leaders: both)");
  reportCommand->add_flag("--all", a.all, "every section, the leaders and the game log included");
  reportCommand->add_option("--game", a.game, "the box score of game N instead");
  reportCommand->add_option("--min-pa-per-game", a.minPa,
                            "PA (AB + BB) per team game to lead a ratio (2)");
  reportCommand->add_option("--min-ip-per-game", a.minIp, "innings per team game to lead ERA, WHIP (1)");

  CLI::App* htmlCommand = Command(app, "html", "the season as one web page with charts", a);
  htmlCommand->add_option("-o,--output", a.output, "the page to write, - for standard output")->required();
  htmlCommand->add_option("--min-pa-per-game", a.minPa, "PA (AB + BB) per team game to lead a ratio (2)");
  htmlCommand->add_option("--min-ip-per-game", a.minIp, "innings per team game to lead ERA, WHIP (1)");

  CLI::App* checkCommand = Command(app, "check", "verify every data file", a);
  CLI::App* repairCommand = Command(app, "repair", "recompute the running totals of the player and pitcher files", a);
  repairCommand->add_flag("--team-totals", a.teamTotals, "also rebuild the team totals from the game records");
  repairCommand->add_flag("--force", a.force,
                          "rebuild the totals even when the games sum to less");

  CLI::App* importCommand =
      Command(app, "import", "exported CSV files into data files the folder lacks", a);
  importCommand->add_option("what", a.what, "games, team-totals, players, pitchers, names or all")
      ->required()
      ->check(CLI::IsMember(whatNames, CLI::ignore_case));
  importCommand->add_option("from", a.from, "the CSV file (a folder of them for all)")->required();
  importCommand->add_option("--position", a.position, "players: every row to this position (1-12)")
      ->check(CLI::Range(1, player::kPositionCount));
  importCommand->add_option("--pitcher", a.pitcher, "pitchers: every row to this pitcher (1-6)")
      ->check(CLI::Range(1, pitcher::kPitcherCount));
  importCommand->add_flag("--again", a.again, "add also the rows the files hold already");

  CLI::App* scheduleCommand = Command(app, "schedule", "the games to come as an iCalendar file", a);
  scheduleCommand->add_option("-o,--output", a.output, "the calendar, - for standard output (default)");

  CLI::App* backupCommand =
      Command(app, "backup", "the season's files as one ZIP archive, by default into backups/", a);
  backupCommand->add_option("-o,--output", a.output, "the archive to write instead, - for standard output");
  CLI::App* restoreCommand = Command(app, "restore", "a backup's files in place of the season's", a);
  restoreCommand->add_option("archive", a.from, "the archive to restore")->required();

  // Done before parsing so that the message can name both the option and the command. It relies on
  // the rotation above: args[0] is a known command here whenever one was found.
  if (at >= 0) {
    const std::string unknown = UnknownOption(*app.get_subcommand(args[0]), args);
    if (!unknown.empty()) return Usage(err, "unknown option '" + unknown + "' of " + args[0]);
  }
  // These pointers refer to the strings in args, which must not be changed until the parse is
  // over. The first entry takes the place of the program name, which the parser does not read as
  // an argument.
  std::vector<const char*> argv{"dralstat"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    // Help and version requests arrive here as exceptions too; their exit code is 0 and stays 0,
    // while any other becomes kUsageError.
    return app.exit(e, out, err) == 0 ? 0 : kUsageError;
  }

  if (!IsFolder(a.folder)) return UsageError(app, "--dir: no folder " + a.folder, out, err);
  // Standard output is the default except for html, which requires an output, and backup, where
  // empty text is passed on to mean the default place in backups/.
  if (a.output.empty() && !htmlCommand->parsed() && !backupCommand->parsed()) a.output = "-";
  // Refused before any command runs, so that an export or a report cannot overwrite the records it
  // is made from.
  if (!a.output.empty() && a.output != "-" && IsDataFile(a.folder, a.output))
    return UsageError(app, "--output: " + a.output + " is a data file of the folder", out, err);
  // What a killed run (of a program or of this tool) left beside the season's files.
  RemoveLeftoverTemporaries(a.folder);

  // The parser accepted the word in any letter case and a.what keeps it as typed, so it is lowered
  // before comparing: "Players" finds "players". The kind stays empty for "all" and for commands
  // that take no such word.
  std::optional<Kind> kind;
  for (const auto& [name, k] : choices)
    if (CLI::detail::to_lower(a.what) == name) kind = k;
  for (const KindName& k : kDerivedKinds)
    if (CLI::detail::to_lower(a.what) == k.name) kind = k.kind;

  if (exportCommand->parsed()) {
    ExportRequest request;
    request.kind = kind;
    request.json = CLI::detail::to_lower(a.format) == "json";
    request.raw = a.raw;
    request.bom = a.bom;
    request.output = a.output;
    // Rules that join two options can only be judged once both are known, hence after parsing. All
    // kinds as CSV make several files, which one output stream cannot hold, while JSON puts them
    // in one document.
    if (request.json && request.bom) return UsageError(*exportCommand, "--bom is for CSV only", out, err);
    if (!request.kind && !request.json && request.output == "-")
      return UsageError(*exportCommand, "export all as CSV needs --output DIR", out, err);
    return ExportCommand(a.folder, request, streams);
  }
  ReportOptions options;
  // Each row ties the typed text to its option name and to the place its value goes. Text left
  // empty keeps the default already in options; "2.5" stores 2500. Only report and html define
  // these options, so for other commands both rows are skipped.
  for (const auto& [text, name, into] :
       {std::tuple{&a.minPa, "--min-pa-per-game", &options.qualifiers.plateAppearancesPerGame},
        std::tuple{&a.minIp, "--min-ip-per-game", &options.qualifiers.inningsPerGame}}) {
    if (text->empty()) continue;
    const std::optional<int64_t> milli = PerGame(*text);
    if (!milli) return UsageError(app, std::string(name) + ": not a number of 0 or more: " + *text, out, err);
    *into = *milli;
  }
  if (reportCommand->parsed()) {
    ReportRequest request;
    request.options = options;
    request.width = a.width;
    request.output = a.output;
    // --all takes every section and makes --leaders and --games redundant. Otherwise the leaders
    // come before the games whatever order they were typed in, and with neither the list stays
    // empty.
    if (a.all) {
      for (const ReportSection& section : ReportSections()) request.sections.push_back(section.key);
    } else {
      if (a.leaders) request.sections.push_back("leaders");
      if (a.games) request.sections.push_back("games");
    }
    // A box score replaces the whole report, so combining it with a choice of sections is an error
    // and not a silent preference.
    if (!a.game.empty()) {
      if (a.leaders || a.games || a.all)
        return UsageError(*reportCommand, "--game stands alone, without --leaders, --games or --all", out, err);
      request.game = a.game;
    }
    return ReportCommand(a.folder, request, streams);
  }
  if (htmlCommand->parsed()) return HtmlCommand(a.folder, a.output, options, streams);
  if (checkCommand->parsed()) return CheckCommand(a.folder, streams);
  if (importCommand->parsed()) {
    ImportRequest request{kind, a.from, a.position, a.pitcher, a.again};
    // 0 means the option was not given, since the parser's range starts at 1. An import of "all"
    // has no kind and so fails both comparisons: one position or pitcher can't be applied to every
    // file.
    if (a.position != 0 && kind != Kind::Players)
      return UsageError(*importCommand, "--position is for players only", out, err);
    if (a.pitcher != 0 && kind != Kind::Pitchers)
      return UsageError(*importCommand, "--pitcher is for pitchers only", out, err);
    return ImportCommand(a.folder, request, streams);
  }
  if (scheduleCommand->parsed()) return ScheduleCommand(a.folder, a.output, streams);
  if (backupCommand->parsed()) return BackupCommand(a.folder, a.output, streams);
  if (restoreCommand->parsed()) return RestoreCommand(a.folder, a.from, streams);
  // The parser demands exactly one command and the others have returned above, so only repair can
  // reach this line.
  return Repair(a.folder, {a.teamTotals, a.force}, streams);
}

}  // namespace

// The arguments start after the program name, so argc must be at least 1. The returned status is
// the command's own unless output failed.
int RunDralstat(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // Declared first so that it is destroyed last and still in force during the final flush.
  const PipeSignalHeld held;
  Streams streams{out, err};
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status = Run(args, streams);
  // Whatever went to standard output must have reached it.
  out.flush();
  // Buffered text may fail only at the flush, after the command has reported success. A command
  // that has already told of the failure sets the flag, so the message appears once.
  if (!out && !streams.outFailureTold) {
    err << "dralstat: cannot write standard output: " << (errno != 0 ? std::strerror(errno) : "write error") << '\n';
    streams.outFailureTold = true;
  }
  // Lost output turns a success into 1, but a status that already tells of another failure is
  // kept.
  if (!out && status == 0) status = 1;
  return status;
}

}  // namespace stats
