/*
 * Turns the command line into one call of a command and gives back its exit status. RunDralstat
 * wraps the run and settles whether standard output took everything. Inside it, Run finds the
 * command word, moves it to the front and refuses unknown options, and then the CLI11 parser fills
 * a single Arguments that the subcommands share. Only after a successful parse are the folder and
 * the output name looked at, and the request of the parsed command built and passed on. Usage
 * errors end with status 2 before a command starts.
 */
#include "dralstat/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include "dralstat/backup_commands.h"
#include "dralstat/commands.h"
#include "season/data_folder.h"
#include "season/figure_value.h"
#include "dralstat/schedule.h"
#include "season/leftovers.h"
#include "season/import.h"
#include "dralstat/kept_files.h"
#include "season/repair.h"
#include "dralstat/report_sections.h"
#include "dralstat/text_report.h"

#ifndef DRALSTAT_VERSION
// Has to be a string literal, since kVersion joins it to "dralstat " at compile time.
#define DRALSTAT_VERSION "0"
#endif

namespace stats {

namespace {

// Kept apart from 1, which stands for work that was tried and failed or found a problem.
constexpr int kUsageError = 2;
constexpr const char* kVersion = "dralstat " DRALSTAT_VERSION;
// Each word here also needs a subcommand of the same name in Run, which looks the word up in the
// app before the parser runs. The match is exact, so "Report" is an unknown command.
constexpr const char* kCommands[] = {"export", "report", "html", "check", "repair",
                                     "import", "schedule", "backup", "restore"};
// The options that take a value, in every spelling: a command is the first word that is
// neither one of them, nor their value, nor another option.
constexpr const char* kValueOptions[] = {"-d",         "--dir",  "-o", "--output", "-f", "--format", "--width",
                                         "--game",     "--min-pa-per-game", "--min-ip-per-game",
                                         "--position", "--pitcher"};

// The examples of each command's help, and a few of the whole tool's.
struct Example {
  const char* command;  // "" for the tool's own help
  const char* line;
  const char* what;
};
// ExamplesOf picks the rows by command and keeps their order here.
constexpr Example kExamples[] = {
    {"", "dralstat -d ~/dral-data report", "the season report on the screen"},
    {"", "dralstat check || dralstat repair", "mend what check finds"},
    {"", "dralstat backup", "the season into backups/, one ZIP file"},
    {"", "dralstat COMMAND --help", "a command's options and examples"},
    {"export", "dralstat export -f json players", "one kind as JSON, on standard output"},
    {"export", "dralstat export --bom -o season all", "every kind as CSV, into season/"},
    {"export", "dralstat export players-by-name", "each player's batting across positions"},
    {"report", "dralstat -d ~/dral-data report", "the season report on the screen"},
    {"report", "dralstat report --width 120 -o rep.txt", "a wider report, into a file"},
    {"report", "dralstat report --leaders --games", "the leaders and the game log"},
    {"report", "dralstat report --all --paged", "every section, as DralMain prints it"},
    {"report", "dralstat report --game 7", "the box score of game 7"},
    {"html", "dralstat html -o season.html", "a web page with charts"},
    {"html", "dralstat html -o - | gzip > s.html.gz", "the page, compressed"},
    {"schedule", "dralstat schedule -o next.ics", "the games to come, for a calendar"},
    {"check", "dralstat check", "every file verified; 1 on a problem"},
    {"repair", "dralstat check || dralstat repair", "mend what check finds"},
    {"repair", "dralstat repair --team-totals", "the team totals rebuilt from the games"},
    {"import", "dralstat import -d new all season", "season/*.csv into the folder new"},
    {"import", "dralstat import players --position 2 catcher.csv", "a sheet's games of the catcher"},
    {"backup", "dralstat backup", "the season into backups/, one ZIP file"},
    {"backup", "dralstat backup -o - > season.zip", "the archive on standard output"},
    {"restore", "dralstat restore backups/FILE.zip", "that backup's files back in place"},
};

// "EXAMPLES:" and the command's examples, each within 80 columns (a long one with its words
// on the line below).
std::string ExamplesOf(std::string_view command) {
  std::string text = "EXAMPLES:\n";
  for (const Example& e : kExamples) {
    if (command != e.command) continue;
    const std::string line = std::string("  ") + e.line;
    // The words start at column 42. "  dralstat check" has 16 characters, so 26 spaces follow, and
    // its 35 characters of words end at 77. A line of 42 or more goes to the other branch, which
    // also keeps the unsigned 42 - line.size() from wrapping round.
    if (line.size() < 42 && 42 + std::strlen(e.what) <= 80)
      text += line + std::string(42 - line.size(), ' ') + e.what + "\n";
    else
      text += line + "\n" + std::string(42, ' ') + e.what + "\n";
  }
  return text;
}

// A whole number from low to high, refused in words a user reads.
CLI::Validator WholeFrom(int low, int high) {
  // The parser takes an empty answer as accepted and other text as the error message.
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        std::size_t end = 0;
        long value = 0;
        try {
          value = std::stol(text, &end);
        } catch (const std::exception&) {
          // Text without digits and a number too large for a long both throw, and both end up as
          // "not a whole number".
          end = 0;
        }
        // std::stol stops at the first character it can't use: "12x" leaves end at 2 with a size
        // of 3 and is refused.
        if (end == 0 || end != text.size()) return "\"" + text + "\" is not a whole number";
        if (value < low || value > high) return text + " is not from " + std::to_string(low) + " to " + std::to_string(high);
        return "";
      },
      "");
}

// One of the words given, in any letter case.
CLI::Validator OneOf(std::vector<std::string> words) {
  // The words are captured by value because the validator is used long after this call has
  // returned. They must be given in lower case, since only the typed text is lowered. That text
  // itself is left as typed, so Run has to lower it again before comparing.
  return CLI::Validator(
      [words](std::string& text) -> std::string {
        const std::string lower = CLI::detail::to_lower(text);
        for (const std::string& w : words)
          if (lower == w) return "";
        std::string list;
        for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
        return "\"" + text + "\" is not one of " + list;
      },
      "");
}


// The options of the subcommands write straight into these fields, and several share one, as
// output does. The defaults therefore double as "not given", and the object has to outlive the
// parse.
struct Arguments {
  std::string folder = ".";
  std::string what;
  std::string format = "csv";
  // Empty means no -o was given. Run turns that into "-" except for html, which requires the
  // option, and backup, which gives the empty name a meaning of its own.
  std::string output;
  // The CSV file or folder of import, or the archive of restore.
  std::string from;
  bool raw = false;
  bool bom = false;
  int width = 80;
  bool teamTotals = false;
  bool force = false;
  bool leaders = false;
  bool games = false;
  bool all = false;
  bool paged = false;
  std::string game;
  std::string minPa, minIp;
  // 0 means not given, for the pitcher below as well; the validators accept numbers from 1 up.
  int position = 0;
  int pitcher = 0;
  bool again = false;
};

// A count per game as typed ("2", "3.1"), in thousandths; none when it is not a number of at
// most three decimals or is below 0.
std::optional<int64_t> PerGame(const std::string& text) {
  // "3.1" becomes 3100. Text of spaces alone is refused here, whatever ReadFigure makes of it.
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

// Compares the bare spelling, so the caller first cuts off a joined value with OptionName.
bool TakesValue(const std::string& option) {
  return std::any_of(std::begin(kValueOptions), std::end(kValueOptions), [&](const char* o) { return option == o; });
}

// A lone "-" is a plain word, the name for standard output. "--" does pass as an option here, so
// the loops over the arguments test for it first.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// "--dir" of "--dir=x", "-d" of "-dx".
std::string OptionName(const std::string& arg) {
  // Without a "=" find returns npos, and substr then gives the whole argument.
  if (arg.starts_with("--")) return arg.substr(0, arg.find('='));
  return arg.substr(0, 2);
}

// True when the option's value is the next argument.
bool ValueFollows(const std::string& arg) {
  // True for "--dir" and "-d" alone, false for "--dir=x" and "-dx", which carry their value with
  // them.
  return TakesValue(OptionName(arg)) && (arg.starts_with("--") ? arg.find('=') == std::string::npos : arg.size() == 2);
}

// The index of the command word among args, or -1.
int CommandAt(const std::vector<std::string>& args) {
  // With "-d data report" the option at 0 takes "data" along, and the result is 2. Without that
  // extra step the folder's name would be taken for the command.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") return -1;
    if (!IsOption(args[i])) return static_cast<int>(i);
    if (ValueFollows(args[i])) ++i;
  }
  return -1;
}

// For errors found before the parser runs; it lists the commands, where UsageError points to
// --help.
int Usage(std::ostream& err, const std::string& message) {
  err << "dralstat: " << message << "; commands: " << CommandList() << '\n';
  return kUsageError;
}

// The first option of args (the command's) that the command does not know.
std::string UnknownOption(const CLI::App& command, const std::vector<std::string>& args) {
  // Starts at 1 because Run has already moved the command word to index 0.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") break;
    if (!IsOption(arg)) continue;
    const std::string name = OptionName(arg);
    if (command.get_option_no_throw(name) == nullptr && name != "-h" && name != "--help" && name != "--version")
      return name;
    // Passes over the value, so that the "-5" of "--width -5" isn't reported as an option.
    if (ValueFollows(arg)) ++i;
  }
  return "";
}

// Gives a subcommand what they all have in common. Since Run moves the command word to the front,
// an option typed before it reaches the subcommand too, so -d and -V are needed here as well as on
// the app. The app owns the returned pointer.
CLI::App* Command(CLI::App& app, const char* name, const char* description, Arguments& args) {
  CLI::App* command = app.add_subcommand(name, description);
  command->set_version_flag("-V,--version", kVersion);
  command->add_option("-d,--dir", args.folder, "the data folder (default: the current folder)")->type_name("DIR");
  command->footer(ExamplesOf(name));
  return command;
}

// "all" maps to no kind, which the requests read as every kind. The derived kinds are left out on
// purpose of import, whose check uses these names; Run adds them for export.
std::map<std::string, std::optional<Kind>> WhatChoices() {
  std::map<std::string, std::optional<Kind>> choices{{"all", std::nullopt}};
  for (const KindName& kind : kKinds) choices[kind.name] = kind.kind;
  return choices;
}

// A usage error, the parser's own or one found after parsing: "dralstat: report: --width: ...",
// then where to read more. Help and the version go to standard output.
int UsageError(const CLI::App& app, const std::string& message, std::ostream&, std::ostream& err) {
  // The app itself has no parent, so its errors name no command.
  const std::string name = app.get_parent() != nullptr ? app.get_name() : "";
  err << "dralstat: " << (name.empty() ? "" : name + ": ") << message << '\n';
  err << "dralstat: try 'dralstat " << (name.empty() ? "" : name + " ") << "--help'\n";
  return kUsageError;
}

int ParseFailure(const CLI::App& app, const CLI::ParseError& e, std::ostream& out, std::ostream& err) {
  // The parser also reports --help and --version by an exception, with exit code 0; app.exit
  // prints their text to out.
  if (e.get_exit_code() == 0) return app.exit(e, out, err);
  // The command the error is of: the one given, if any.
  const CLI::App* at = &app;
  // At most one subcommand is expected, so the last is the one given. When the parser fails before
  // reaching one, the error stays with the app.
  for (const CLI::App* sub : app.get_subcommands()) at = sub;
  std::string message = e.what();
  // The message follows a prefix such as "dralstat: report: ", so its capital is lowered; one that
  // begins with "--width" stays as it is.
  if (!message.empty() && message[0] >= 'A' && message[0] <= 'Z') message[0] = static_cast<char>(message[0] - 'A' + 'a');
  return UsageError(*at, message, out, err);
}

// The order of the steps matters: words and options are checked first, then parsed, then the
// folder and output name are examined, and only then does a command run. Help, the version and
// parse errors therefore return before anything touches the disk.
int Run(const std::vector<std::string>& given, Streams& streams) {
  std::ostream &out = streams.out, &err = streams.err;
  // The command first, then every option wherever it was given, so that options are taken
  // before and after the command alike.
  std::vector<std::string> args = given;
  const int at = CommandAt(args);
  const bool asksForHelp = std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == "--help" || a == "-h" || a == "--version" || a == "-V";
  });
  if (at < 0) {
    // Without a command, an option the tool does not know is named, wherever it stands.
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg == "--") break;
      const std::string name = OptionName(arg);
      if (!IsOption(arg)) continue;
      // Only the app's own options may stand without a command, so "dralstat --width 100" names
      // --width as unknown rather than asking for a command.
      if (name != "-h" && name != "--help" && name != "-V" && name != "--version" && name != "-d" && name != "--dir")
        return Usage(err, "unknown option '" + name + "'");
      if (ValueFollows(arg)) ++i;
    }
    // A request for help or the version goes on to the parser, which answers it.
    if (!asksForHelp) return Usage(err, "a command is required");
  }
  if (at >= 0 && !IsCommand(args[static_cast<std::size_t>(at)]))
    return Usage(err, "unknown command '" + args[static_cast<std::size_t>(at)] + "'");
  // "-d data report --all" has its command at 2 and becomes "report -d data --all"; the other
  // arguments keep their order.
  if (at > 0) std::rotate(args.begin(), args.begin() + at, args.begin() + at + 1);

  // Declared before the app, whose options refer to its fields, and so destroyed after it.
  Arguments a;
  CLI::App app{"Season reports, spreadsheet export, a web page, a check, backups and restores of\n"
               "the data files of the team, player and pitcher programs.",
               "dralstat"};
  app.set_version_flag("-V,--version", kVersion);
  app.add_option("-d,--dir", a.folder, "the data folder (default: the current folder)")->type_name("DIR");
  app.footer(ExamplesOf(""));
  app.require_subcommand(1);

  const std::map<std::string, std::optional<Kind>> choices = WhatChoices();
  std::vector<std::string> whatNames;
  for (const auto& [name, kind] : choices) whatNames.push_back(name);
  // Export accepts the derived kinds as well; import is checked against whatNames alone.
  std::vector<std::string> exportNames = whatNames;
  for (const KindName& kind : kDerivedKinds) exportNames.push_back(kind.name);

  CLI::App* exportCommand = Command(app, "export", "records as CSV or JSON", a);
  exportCommand->add_option("-f,--format", a.format, "csv (default) or json")
      ->type_name("FORMAT")
      ->check(OneOf({"csv", "json"}));
  exportCommand->add_option("-o,--output", a.output,
                            "the file to write, - for standard output\n(default); a folder for all as CSV")
      ->type_name("FILE");
  exportCommand->add_flag("--raw", a.raw, "every field as its stored text");
  exportCommand->add_flag("--bom", a.bom, "CSV: begin each file with the byte-order mark\nsome spreadsheets need");
  exportCommand->add_option("what", a.what, "games, team-totals, players, pitchers, names,\nall or players-by-name")
      ->type_name("WHAT")
      ->required()
      ->check(OneOf(exportNames));

  CLI::App* reportCommand = Command(app, "report", "the season report as plain text", a);
  // The check takes its lower bound from kNarrowestReport while the help text spells out the
  // range, so a change of the one needs a change of the other.
  reportCommand->add_option("--width", a.width, "the line width, 20 to 1000 (default 80);\na narrow table is wrapped")
      ->type_name("N")
      ->check(WholeFrom(kNarrowestReport, 1000));
  reportCommand->add_option("-o,--output", a.output, "the file to write, - for standard output (default)")
      ->type_name("FILE");
  reportCommand->add_flag("--leaders", a.leaders, "the leaders of the season instead");
  reportCommand->add_flag("--games", a.games, "the game log instead (with --leaders: both)");
  reportCommand->add_flag("--all", a.all, "every section, the leaders and the game log");
  reportCommand->add_option("--game", a.game, "the box score of game N instead")->type_name("N");
  reportCommand->add_flag("--paged", a.paged, "in pages of 60 lines for a printer, each headed by\nthe date and its number, a form feed between");
  reportCommand->add_option("--min-pa-per-game", a.minPa, "PA (AB + BB) per team game to lead a ratio (2)")
      ->type_name("X");
  reportCommand->add_option("--min-ip-per-game", a.minIp, "innings per team game to lead ERA, WHIP (1)")
      ->type_name("X");

  CLI::App* htmlCommand = Command(app, "html", "the season as one web page with charts", a);
  htmlCommand->add_option("-o,--output", a.output, "the page to write, - for standard output")
      ->type_name("FILE")
      ->required();
  htmlCommand->add_option("--min-pa-per-game", a.minPa, "PA (AB + BB) per team game to lead a ratio (2)")
      ->type_name("X");
  htmlCommand->add_option("--min-ip-per-game", a.minIp, "innings per team game to lead ERA, WHIP (1)")
      ->type_name("X");

  CLI::App* checkCommand = Command(app, "check", "verify every data file", a);
  CLI::App* repairCommand = Command(app, "repair", "recompute the running totals of the player and\npitcher files", a);
  repairCommand->add_flag("--team-totals", a.teamTotals, "also rebuild the team totals from the game records");
  repairCommand->add_flag("--force", a.force,
                          "rebuild the totals even when the games sum to less");

  CLI::App* importCommand =
      Command(app, "import", "a spreadsheet's rows added to the folder's files", a);
  importCommand->add_option("what", a.what, "games, team-totals, players, pitchers, names\nor all")
      ->type_name("WHAT")
      ->required()
      ->check(OneOf(whatNames));
  importCommand->add_option("from", a.from, "the CSV file (a folder of them for all)")->type_name("FILE")->required();
  // The bound comes from kPositionCount and the help text repeats it, as it does for --pitcher
  // below.
  importCommand->add_option("--position", a.position, "players: every row to this position (1-12)")
      ->type_name("N")
      ->check(WholeFrom(1, player::kPositionCount));
  importCommand->add_option("--pitcher", a.pitcher, "pitchers: every row to this pitcher (1-6)")
      ->type_name("N")
      ->check(WholeFrom(1, pitcher::kPitcherCount));
  importCommand->add_flag("--again", a.again, "add also the rows the files hold already");

  CLI::App* scheduleCommand = Command(app, "schedule", "the games to come as an iCalendar file", a);
  scheduleCommand->add_option("-o,--output", a.output, "the calendar, - for standard output (default)")
      ->type_name("FILE");

  CLI::App* backupCommand = Command(app, "backup", "the season's files as one ZIP archive in backups/", a);
  backupCommand->add_option("-o,--output", a.output, "the archive to write instead, - for standard\noutput")
      ->type_name("FILE");
  CLI::App* restoreCommand = Command(app, "restore", "a backup's files in place of the season's", a);
  restoreCommand->add_option("archive", a.from, "the archive to restore")->type_name("FILE")->required();

  // Runs before the parser so that the message names the option and its command in this tool's own
  // words. args[0] is known to be a command by now.
  if (at >= 0) {
    const std::string unknown = UnknownOption(*app.get_subcommand(args[0]), args);
    if (!unknown.empty()) return Usage(err, "unknown option '" + unknown + "' of " + args[0]);
  }
  // The pointers lead into the strings of args, which must not change until the parse is done. The
  // first entry stands for the program's name, which the parser skips.
  std::vector<const char*> argv{"dralstat"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    return ParseFailure(app, e, out, err);
  }

  // An import may start a season's folder of its own; every other command reads one there is.
  if (importCommand->parsed() && !IsFolder(a.folder)) {
    std::error_code made;
    std::filesystem::create_directories(a.folder, made);
    // Despite its name, made holds the error, so true means that the folder could not be made.
    if (made) {
      err << "dralstat: import: cannot make the folder " << a.folder << ": " << made.message() << '\n';
      return 1;
    }
  }
  if (!IsFolder(a.folder)) return UsageError(app, "--dir: no folder " + a.folder, out, err);
  // For commands that write no output file the "-" has no effect, beyond skipping the test of the
  // name below.
  if (a.output.empty() && !htmlCommand->parsed() && !backupCommand->parsed()) a.output = "-";
  // Tested before any command opens its output, so a refused file is left as it was.
  if (!a.output.empty() && a.output != "-") {
    if (const std::string kept = KeptFileKind(a.output); !kept.empty())
      return UsageError(app, "--output: " + a.output + " is " + kept + ", which no output replaces", out, err);
  }
  // What a killed run (of a program or of this tool) left beside the season's files.
  if (const std::string keptAside = RemoveLeftoverTemporaries(a.folder); !keptAside.empty())
    err << "dralstat: " << keptAside << '\n';

  // Stays empty for "all" and for commands without a kind. The text is lowered because the
  // validator accepts "Players" but leaves it as typed.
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
    if (request.json && request.bom) return UsageError(*exportCommand, "--bom is for CSV only", out, err);
    // All kinds as CSV are several files and need a folder, while as JSON they fit one document. A
    // missing --output has already become "-", so it is caught here too.
    if (!request.kind && !request.json && request.output == "-")
      return UsageError(*exportCommand, "export all as CSV needs --output DIR", out, err);
    return ExportCommand(a.folder, request, streams);
  }
  // Shared by report and html; for other commands both texts are empty and the loop changes
  // nothing.
  ReportOptions options;
  for (const auto& [text, name, into] :
       {std::tuple{&a.minPa, "--min-pa-per-game", &options.qualifiers.plateAppearancesPerGame},
        std::tuple{&a.minIp, "--min-ip-per-game", &options.qualifiers.inningsPerGame}}) {
    // Not given, so the default of the qualifier stands.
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
    request.paged = a.paged;
    // --all takes the sections in the order of ReportSections() and makes --leaders and --games
    // redundant.
    if (a.all) {
      for (const ReportSection& section : ReportSections()) request.sections.push_back(section.key);
    } else {
      // With neither flag the list stays empty, which ReportCommand reads as the standard
      // sections.
      if (a.leaders) request.sections.push_back("leaders");
      if (a.games) request.sections.push_back("games");
    }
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
    // Filled by position, so the order here has to follow the fields of ImportRequest.
    ImportRequest request{kind, a.from, a.position, a.pitcher, a.again};
    // An empty kind differs from Players too, so --position with "all" is refused; --pitcher below
    // works the same way.
    if (a.position != 0 && kind != Kind::Players)
      return UsageError(*importCommand, "--position is for players only", out, err);
    if (a.pitcher != 0 && kind != Kind::Pitchers)
      return UsageError(*importCommand, "--pitcher is for pitchers only", out, err);
    return ImportCommand(a.folder, request, streams);
  }
  if (scheduleCommand->parsed()) return ScheduleCommand(a.folder, a.output, streams);
  if (backupCommand->parsed()) return BackupCommand(a.folder, a.output, streams);
  if (restoreCommand->parsed()) return RestoreCommand(a.folder, a.from, streams);
  // Repair is the one command left: the parser requires a subcommand, and the others have returned
  // above.
  return Repair(a.folder, {a.teamTotals, a.force}, streams);
}

}  // namespace

int RunDralstat(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // Needs a name to live until the function returns, past the last flush; a temporary would end on
  // this line.
  const PipeSignalHeld held;
  Streams streams{out, err};
  // Leaves out the program's name, so argc must be at least 1.
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status = Run(args, streams);
  // Whatever went to standard output must have reached it.
  out.flush();
  // A command may have told of the failure already; outFailureTold keeps it from being told twice.
  if (!out && !streams.outFailureTold) {
    err << "dralstat: cannot write standard output: " << (errno != 0 ? std::strerror(errno) : "write error") << '\n';
    streams.outFailureTold = true;
  }
  // A lost output turns success into 1, but a status that already tells of an error, such as 2, is
  // kept.
  if (!out && status == 0) status = 1;
  return status;
}

}  // namespace stats
