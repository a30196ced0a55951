#include "console/console.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace console {

// Forms each statement straight at the end of the print queue; a statement that fails part
// way is taken back off it.
class Console::PrinterStream : public OutputStream {
 public:
  explicit PrinterStream(Bytes& queue) : OutputStream(80), queue_(queue) {}
  void Begin() {
    column_ = Column();
    start_ = queue_.size();
  }
  void TakeBack() {
    SetColumn(column_);
    queue_.resize(start_);
  }
  // A printout given up leaves no line begun.
  void Restart() { SetColumn(1); }

 protected:
  void PutByte(unsigned char byte) override { queue_ += static_cast<char>(byte); }
  void PutBytes(std::string_view bytes) override { queue_.append(bytes); }
  void PutLineEnd() override { queue_ += "\r\n"; }

 private:
  Bytes& queue_;
  int column_ = 1;
  std::size_t start_ = 0;
};

namespace {
// Large enough that a long printout costs few writes, small enough that a printer shows it
// going on.
constexpr std::size_t kPrintQueueLimit = 256 * 1024;
// What a printer that may be slow is offered first, and again after it has fallen behind: about
// what a printer's own buffer holds.
constexpr std::size_t kFirstOffer = 4 * 1024;
}  // namespace

Console::Console(Backend& backend, PrinterPort& printer, std::string folder,
                 std::string programFolder)
    : backend_(backend),
      printer_(printer),
      files_(std::move(folder)),
      programFolder_(std::move(programFolder)),
      printerStream_(std::make_unique<PrinterStream>(printQueue_)) {
  printQueue_.reserve(kPrintQueueLimit + 4096);
}

Console::~Console() = default;

void Console::HandleFault(const BasicError& first, Operation kind) {
  BasicError error = first;
  error.printing = kind == Operation::Print;
  for (;;) {
    if (change_) change_->undo();
    handler_(error);
    if (!change_) return;
    try {
      change_->redo();
      return;
    } catch (const BasicError& again) {
      error = again;
    }
  }
}

void Console::MoveCursor(std::optional<int> row, std::optional<int> col) {
  screen_.Move(row.value_or(screen_.Row()), col.value_or(screen_.Col()));
}

void Console::SetCursor(std::optional<bool> visible, std::optional<int> first,
                        std::optional<int> last) {
  if (visible) screen_.cursorVisible = *visible;
  if (first) screen_.cursorShape.first = *first;
  if (last) screen_.cursorShape.last = *last;
}

Bytes Console::PollKey() {
  if (printing_) {
    backend_.PresentSoon(screen_);
  } else {
    backend_.Present(screen_);
  }
  return backend_.ReadKey(0).value_or("");
}

Bytes Console::WaitKey(int timeoutMs) {
  // Nothing the user waits on stays in the queue (unless this wait is a fault's message, shown
  // while the queue is being sent).
  if (!sendingPrintout_ && Unsent() > 0) Printing([&] { return SendQueuedPrintout(true); });
  backend_.Present(screen_);
  return backend_.ReadKey(timeoutMs).value_or("");
}

Bytes Console::TodayText() {
  const LocalTime t = backend_.Now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
  return buf;
}

Bytes Console::ClockText() {
  const LocalTime t = backend_.Now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return buf;
}

double Console::SecondsSinceMidnight() {
  const LocalTime t = backend_.Now();
  const double exact = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
  // The clock advances in ticks of 1/18.2 second.
  return std::floor(exact * 18.2) / 18.2;
}

int Console::MillisecondsIntoSecond() { return backend_.Now().millisecond; }

void Console::Sleep(int ms) {
  backend_.Present(screen_);
  backend_.SleepMs(ms);
}

void Console::Print(const std::function<void(OutputStream&)>& statement) {
  Printing([&] {
    printerStream_->Begin();
    Guarded(Operation::Print, [&] {
      printerStream_->TakeBack();
      try {
        statement(*printerStream_);
      } catch (...) {
        printerStream_->TakeBack();
        throw;
      }
    });
    if (!printing_) offerAt_ = printer_.TakesAnyAmount() ? kPrintQueueLimit : kFirstOffer;
    printing_ = true;
    // A printer left behind is fed by the caller; the limit holds all the same.
    if (Unsent() >= kPrintQueueLimit || (!printerBehind_ && Unsent() >= offerAt_)) OfferQueuedPrintout();
  });
}

std::size_t Console::PrintoutTaken() const {
  const std::size_t sent = PrintoutSent();
  return sent - std::min(printer_.Unread(), sent);
}

bool Console::PrinterCaughtUp() {
  return printer_.Unread() == 0 || Guarded(Operation::Print, [&] { return printer_.AwaitRead(); });
}

bool Console::FeedPrinter() {
  return Printing([&] {
    if (Unsent() > 0) return OfferQueuedPrintout();
    printerBehind_ = !PrinterCaughtUp();
    return !printerBehind_;
  });
}

// A printer that takes at once all it is offered, and reads it, is offered twice as much the
// next time; one that falls behind is offered no more than its buffer again once it has caught
// up.
bool Console::OfferQueuedPrintout() {
  const bool wasBehind = printerBehind_;
  const bool all = SendQueuedPrintout(false) && PrinterCaughtUp();
  printerBehind_ = !all;
  if (!all) {
    offerAt_ = kFirstOffer;
  } else if (!wasBehind) {
    offerAt_ = printer_.TakesAnyAmount() ? kPrintQueueLimit : std::min(offerAt_ * 2, kPrintQueueLimit);
  }
  return all;
}

void Console::CutPrintout(std::size_t length) {
  if (length >= PrintoutFormed()) return;
  printQueue_.resize(std::max(length, PrintoutSent()) - printDone_);
}

void Console::AbandonPrintout() {
  printQueue_.clear();
  printSent_ = 0;
  printDone_ = 0;
  printing_ = false;
  printerBehind_ = false;
  printerStream_->Restart();
  printer_.AbandonJob();
}

// A printer may block: the screen is shown first, so that it names what is being printed. All
// of the queue goes at the end of a printout and before a key wait; otherwise the queue goes as
// far as the printer takes it within a moment: a file takes all of it, a slow printer some, and
// the program goes on (noticing Esc, showing progress) while the rest waits in the queue.
bool Console::SendQueuedPrintout(bool all) {
  struct Sending {
    bool& flag;
    explicit Sending(bool& f) : flag(f) { flag = true; }
    ~Sending() { flag = false; }
  } sending{sendingPrintout_};
  backend_.Present(screen_);
  Guarded(Operation::Print, [&] {
    const Bytes rest = printSent_ == 0 ? Bytes() : printQueue_.substr(printSent_);
    const Bytes& unsent = printSent_ == 0 ? printQueue_ : rest;
    std::size_t taken = unsent.size();
    try {
      if (all) {
        printer_.Send(unsent);
      } else {
        taken = printer_.SendSome(unsent);
      }
    } catch (const BasicError&) {
      printSent_ += std::min(printer_.TakenBeforeFault(), unsent.size());
      throw;
    }
    printSent_ += std::min(taken, unsent.size());
  });
  // What the printer has taken leaves the queue, which so stays about as long as its limit.
  printQueue_.erase(0, printSent_);
  printDone_ += printSent_;
  printSent_ = 0;
  if (printQueue_.empty()) printerBehind_ = false;
  return printQueue_.empty();
}

void Console::EndPrintout() {
  while (!FinishPrintout()) {
  }
}

bool Console::FinishPrintout() {
  return Printing([&] {
    if (Unsent() > 0) SendQueuedPrintout(true);
    if (!Guarded(Operation::Print, [&] { return printer_.EndJobSoon(); })) return false;
    printing_ = false;
    printerBehind_ = false;
    printDone_ = 0;
    return true;
  });
}

void Console::OpenRecordFile(const std::string& name, int channel, int recordLength) {
  Guarded(Operation::Open, [&] { files_.OpenRecordFile(name, channel, recordLength); });
}

void Console::ReadRecord(int channel, int n, Bytes& buffer) {
  Guarded(Operation::ReadRecord, [&] { files_.ReadRecord(channel, n, buffer); });
}

void Console::WriteRecord(int channel, int n, const Bytes& buffer) {
  Guarded(Operation::WriteRecord, [&] { files_.WriteRecord(channel, n, buffer); });
}

void Console::WriteRecords(int channel, int n, std::string_view records) {
  Guarded(Operation::WriteRecord, [&] { files_.WriteRecords(channel, n, records); });
}

int32_t Console::FileLength(int channel) {
  return Guarded(Operation::FileLength, [&] { return files_.FileLength(channel); });
}

Bytes Console::ReadAllRecords(int channel, int maxRecords) {
  return Guarded(Operation::ReadRecord, [&] {
    const std::size_t limit =
        static_cast<std::size_t>(maxRecords) * static_cast<std::size_t>(files_.RecordLength(channel));
    return files_.ReadAll(channel, limit);
  });
}

void Console::SyncFile(int channel) {
  Guarded(Operation::WriteRecord, [&] { files_.Sync(channel); });
}

void Console::ReplaceRecordFile(int channel, const Bytes& bytes) {
  Guarded(Operation::WriteRecord, [&] { files_.ReplaceRecordFile(channel, bytes); });
}

void Console::EnsureWritable(int channel) {
  Guarded(Operation::WriteRecord, [&] { files_.EnsureWritable(channel); });
}

void Console::HoldFile(const std::string& name) {
  Guarded(Operation::Open, [&] { files_.Hold(name); });
}

void Console::OpenTextFile(const std::string& name, int channel, TextMode mode) {
  Guarded(Operation::Open, [&] { files_.OpenTextFile(name, channel, mode); });
}

bool Console::AtEndOfFile(int channel) {
  return Guarded(Operation::ReadField, [&] { return files_.AtEndOfFile(channel); });
}

void Console::CloseChannel(int channel) {
  Guarded(Operation::Close, [&] { files_.Close(channel); });
}

void Console::CloseAll() {
  Guarded(Operation::Close, [&] { files_.CloseAll(); });
}

void Console::DeleteFile(const std::string& name) {
  Guarded(Operation::Delete, [&] { files_.Delete(name); });
}

void Console::RenameFile(const std::string& from, const std::string& to) {
  Guarded(Operation::Rename, [&] { files_.Rename(from, to); });
}

bool Console::ExchangeFiles(const std::string& a, const std::string& b) {
  return Guarded(Operation::Rename, [&] { return files_.Exchange(a, b); });
}

void Console::CopyFile(const std::string& from, const std::string& to) {
  Guarded(Operation::Rename, [&] { files_.Copy(from, to); });
}

void Console::TransferTo(const std::string& name) {
  Guarded(Operation::Transfer, [&] {
    const std::string path = FindInFolder(programFolder_, name);
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      Raise(kFileNotFound);
    backend_.Present(screen_);
    backend_.Exec(path);
  });
  // Guarded returns only if the handler swallowed the error without retrying, which the
  // handlers never do; a transfer that comes back is a missing program.
  Raise(kFileNotFound);
}

void Console::EndProgram() { throw ProgramEnded{0}; }

void Console::InjectFault(Operation op, int errorNumber, int nth) {
  injected_.emplace(op, std::make_pair(nth, errorNumber));
}

void Console::RaiseInjected(Operation kind) {
  auto [first, last] = injected_.equal_range(kind);
  for (auto it = first; it != last; ++it) {
    if (--it->second.first == 0) {
      const int number = it->second.second;
      injected_.erase(it);
      Raise(number);
    }
  }
}

std::string FindInFolder(const std::string& folder, const std::string& name) {
  FileTable table(folder);
  return table.Exists(name) ? table.Resolve(name) : "";
}

}  // namespace console
