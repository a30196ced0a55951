/*
 * Runs the backup and restore commands: the season functions do the work, and their outcome
 * becomes a message and an exit status, 0 when done and 1 when refused or not written. Messages go
 * to the error stream, which keeps them out of an archive sent to standard output.
 */
#include "dralstat/backup_commands.h"

#include <time.h>

#include <memory>

#include "season/season_backups.h"

namespace stats {

namespace {

console::LocalTime Now() {
  const time_t now = time(nullptr);
  struct tm t {};
  localtime_r(&now, &t);
  // tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0};
}

}  // namespace

int BackupCommand(const std::string& folder, const std::string& output, Streams& streams) {
  if (output.empty()) {
    RemoveLeftoverBackups(folder);
    const SeasonOutcome outcome = BackUpSeason(folder, Now());
    if (!outcome.Done()) {
      streams.err << "dralstat: not backed up: " << outcome.refusal << '\n';
      return 1;
    }
    streams.err << "dralstat: wrote " << outcome.backup << '\n';
    return 0;
  }
  std::string error;
  const std::unique_ptr<Output> out = OpenOutput(output, streams.out, error);
  if (!out) {
    streams.err << "dralstat: cannot write " << output << ": " << error << '\n';
    return 1;
  }
  const SeasonOutcome outcome = WriteSeasonTo(folder, [&](std::string_view bytes) {
    out->Write(bytes);
    return !out->Failed();
  });
  // A failed write is told before a refusal, since the callback's false may itself have ended the
  // work. Finish is reached only when the season is done and no write failed.
  if (out->Failed() || (outcome.Done() && !out->Finish())) {
    TellFailure(*out, streams);
    return 1;
  }
  if (!outcome.Done()) {
    streams.err << "dralstat: not backed up: " << outcome.refusal << '\n';
    return 1;
  }
  if (!out->IsStandardOutput()) streams.err << "dralstat: wrote " << output << '\n';
  return 0;
}

int RestoreCommand(const std::string& folder, const std::string& archive, Streams& streams) {
  RemoveLeftoverBackups(folder);
  const SeasonOutcome outcome = RestoreSeason(folder, archive, Now());
  if (!outcome.Done()) {
    streams.err << "dralstat: " << archive << " not restored: " << outcome.refusal << '\n';
    return 1;
  }
  streams.err << "dralstat: restored " << archive;
  // An empty answer from MadeElsewhere leaves this part out of the message.
  if (const std::string elsewhere = MadeElsewhere(folder, SummaryOf(archive)); !elsewhere.empty())
    streams.err << ", a backup of the folder " << elsewhere;
  if (!outcome.backup.empty()) streams.err << "; the files before it are in " << outcome.backup;
  streams.err << '\n';
  return 0;
}

}  // namespace stats
