#pragma once
// The console services every screen uses: the screen model, keys, sound, clock, printer,
// files of the data folder and transfers to the sibling programs. A fault handler, when
// installed, is offered every failure and may retry the failed operation from its start.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "console/backend.h"
#include "text/errors.h"
#include "os/data_files.h"
#include "os/files.h"
#include "console/printer_port.h"
#include "console/screen.h"
#include "text/text.h"

namespace console {

// The data files it serves as DataFiles, through the same fault handler.
class Console : public DataFiles {
 public:
  // folder: the data folder ("current directory"); programFolder: where the sibling programs
  // stand.
  Console(Backend& backend, PrinterPort& printer, std::string folder = ".",
          std::string programFolder = ".");
  ~Console() override;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Screen.
  Screen& screen() { return screen_; }
  void ClearScreen() { screen_.Clear(); }
  void MoveCursor(std::optional<int> row, std::optional<int> col);
  void SetCursor(std::optional<bool> visible, std::optional<int> first = {},
                 std::optional<int> last = {});
  void SetColors(int fg, int bg) { screen_.SetColors(fg, bg); }
  void WriteText(std::string_view text, bool lineEnd = false) { screen_.WriteText(text, lineEnd); }
  void WriteInteger(int value, bool lineEnd = false) { screen_.WriteInteger(value, lineEnd); }
  void EndLine() { screen_.EndLine(); }
  void TabTo(int column) { screen_.TabTo(column); }
  int CursorRow() const { return screen_.Row(); }
  int CursorColumn() const { return screen_.Col(); }
  // Shows the screen model on the backend now.
  void Flush() { backend_.Present(screen_); }

  // Keyboard. PollKey never waits; WaitKey waits at most timeoutMs; both "" for no key. While a
  // printout is under way PollKey shows the screen at the backend's own pace; WaitKey first
  // sends the queued printout, all of it, then shows the screen.
  Bytes PollKey();
  Bytes WaitKey(int timeoutMs);

  // Sound and clock.
  void Beep() { backend_.Bell(); }
  void Tone(int hertz, int ticks) { backend_.Tone(hertz, ticks); }
  Bytes TodayText();
  Bytes ClockText();
  LocalTime Now() { return backend_.Now(); }
  double SecondsSinceMidnight();
  // Milliseconds since the clock's last change of second (the real clock, not its ticks).
  int MillisecondsIntoSecond();
  void Sleep(int ms);

  // Printer: one statement (all items of a line or part of one) is formed whole and queued.
  // The queue goes to the printer in writes as large as it takes at once: to a file 256 KiB at
  // a time; a printer that may be slower is offered 4 KiB first and more while it takes all it
  // is offered, and once it has not, it is offered nothing more until the caller has fed it
  // what is queued (FeedPrinter), so that the printout never runs far ahead of the printer. The
  // screen is shown before each write. A printer fault is offered to the handler and the retry
  // goes on from the first byte the printer did not take, so no line is printed twice or
  // dropped.
  void Print(const std::function<void(OutputStream&)>& statement);
  // Where the printout stands, in bytes from its start: formed so far, sent to the printer, and
  // taken by it (read by the reader of a pipe, not only put into the pipe).
  std::size_t PrintoutFormed() const { return printDone_ + printQueue_.size(); }
  std::size_t PrintoutSent() const { return printDone_ + printSent_; }
  std::size_t PrintoutTaken() const;
  // True while the printer has not taken all it was last offered.
  bool PrinterBehind() const { return printerBehind_; }
  // Sends what the printer takes within a moment (nothing waits longer than about a tenth of a
  // second); true when it has taken all that is queued.
  bool FeedPrinter();
  // Drops what is queued past byte `length` of the printout (the end of a line); what the
  // printer has been sent stays.
  void CutPrintout(std::size_t length);
  // Gives the printout up: what is queued is dropped and the printer's job ended unfinished (a
  // printer command is ended). A printer operation that an exception leaves (a fault handler
  // that gives up) abandons the printout so.
  void AbandonPrintout();
  // Sends what is queued and ends the printout, so that the next one is a job of its own.
  void EndPrintout();
  // EndPrintout a moment at a time: false while the printer is still finishing the job (call
  // again).
  bool FinishPrintout();

  // Files.
  FileTable& files() override { return files_; }
  void OpenRecordFile(const std::string& name, int channel, int recordLength) override;
  void ReadRecord(int channel, int n, Bytes& buffer) override;
  void WriteRecord(int channel, int n, const Bytes& buffer) override;
  void WriteRecords(int channel, int n, std::string_view records);
  int32_t FileLength(int channel) override;
  // The records of the file in one read; of a longer file, the first maxRecords.
  Bytes ReadAllRecords(int channel, int maxRecords = INT32_MAX);
  void SyncFile(int channel) override;
  // FileTable::EnsureWritable, as a write: a write-protected file is reported and retried.
  void EnsureWritable(int channel);
  // The whole record file replaced atomically (FileTable::ReplaceRecordFile).
  void ReplaceRecordFile(int channel, const Bytes& bytes);
  void OpenTextFile(const std::string& name, int channel, TextMode mode) override;
  bool AtEndOfFile(int channel) override;
  void CloseChannel(int channel) override;
  void CloseAll();
  void DeleteFile(const std::string& name) override;
  // The file's lock held for a screen that changes the file (FileTable::Hold), and let go.
  void HoldFile(const std::string& name);
  void ReleaseFile(const std::string& name) { files_.Release(name); }
  // The temporaries a killed run left beside the named file, removed unless another run holds it.
  void RemoveLeftoverTemporaries(const std::string& name) { files_.RemoveLeftoverTemporaries(name); }
  void RenameFile(const std::string& from, const std::string& to);
  void CopyFile(const std::string& from, const std::string& to);
  bool ExchangeFiles(const std::string& a, const std::string& b);
  bool SameFile(const std::string& a, const std::string& b) const { return files_.SameFile(a, b); }
  bool FileExists(const std::string& name) const override { return files_.Exists(name); }

  // Programs. Neither returns: TransferTo replaces the process (or raises 53 when the program
  // is missing), EndProgram throws ProgramEnded.
  [[noreturn]] void TransferTo(const std::string& name);
  // A word passed from program to program along the transfers (Backend::PassedOn, PassOn).
  std::string PassedOn(const std::string& name) { return backend_.PassedOn(name); }
  void PassOn(const std::string& name, const std::string& value) { backend_.PassOn(name, value); }
  [[noreturn]] void EndProgram();

  // Faults. The handler is called with every error of a guarded operation; returning means
  // "retry the operation", throwing abandons it.
  using FaultHandler = std::function<void(const BasicError&)>;
  void SetFaultHandler(FaultHandler handler) { handler_ = std::move(handler); }
  const FaultHandler& faultHandler() const { return handler_; }
  // The nth next operation of that kind (1: the very next) fails with the error, once.
  void InjectFault(Operation op, int errorNumber, int nth = 1);

  // The change of several files under way (PendingChange): taken back before a fault of it is
  // reported, begun again before the retry.
  void BeginChange(PendingChange change) override { change_ = std::move(change); }
  void EndChange() override { change_.reset(); }
  void Guard(Operation kind, const std::function<void()>& op) override { Guarded(kind, op); }

  template <class Op>
  auto Guarded(Operation kind, Op&& op) -> decltype(op()) {
    for (;;) {
      try {
        RaiseInjected(kind);
        return op();
      } catch (const BasicError& e) {
        if (!handler_) throw;
        HandleFault(e, kind);
      }
    }
  }

 private:
  // Offers the fault to the handler, the change under way taken back first and begun again
  // after; returns when the failed operation is to be retried.
  void HandleFault(const BasicError& error, Operation kind);
  std::optional<PendingChange> change_;
  void RaiseInjected(Operation kind);
  class PrinterStream;
  // True when the printer took all that was queued.
  bool SendQueuedPrintout(bool all);
  bool OfferQueuedPrintout();
  // True when the printer has read all it was sent, after a moment's wait if need be.
  bool PrinterCaughtUp();
  // Runs a printer operation; an exception out of it abandons the printout.
  template <class Op>
  auto Printing(Op&& op) -> decltype(op()) {
    try {
      return op();
    } catch (...) {
      AbandonPrintout();
      throw;
    }
  }
  std::size_t Unsent() const { return printQueue_.size() - printSent_; }
  Bytes printQueue_;
  std::size_t printSent_ = 0;  // bytes of printQueue_ the printer has been sent
  std::size_t printDone_ = 0;  // bytes of the printout sent and gone from the queue
  std::size_t offerAt_ = 0;    // the queue is offered to the printer once this long
  bool printerBehind_ = false;
  bool printing_ = false;      // a printout has begun and not yet ended
  bool sendingPrintout_ = false;
  Backend& backend_;
  PrinterPort& printer_;
  Screen screen_;
  FileTable files_;
  std::string programFolder_;
  FaultHandler handler_;
  std::unique_ptr<PrinterStream> printerStream_;
  std::multimap<Operation, std::pair<int, int>> injected_;  // kind -> {countdown, error}
};

// The file in the folder whose name matches in any letter case; "" when there is none or the
// name could leave the folder.
std::string FindInFolder(const std::string& folder, const std::string& name);

}  // namespace console
