/*
 * Writes log lines for any number of sockets to a file, to a handler, or to both, as log_options_
 * chooses, with one lock guarding every setting. Sockets register through Attach and Detach. On
 * destruction the logger marks itself as going, so no socket attaches and no line is logged
 * afterwards, and it then tells each attached socket to drop it once the lock is released. The
 * file opens on the first line that needs it and is closed whenever its name really changes.
 */
#include "tcp_listener/sock_logger.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_system.h"
#include "tcp_listener/async_socket.h"

namespace {

// Names that differ only in letter case count as the same file, so setting one keeps the open log.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// ZeroPadded(7, 3) gives 007; text already long enough is left as it is.
std::string ZeroPadded(int value, std::size_t digits) {
  std::string text = std::to_string(value);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace

TSockLogger::TSockLogger(const Clock& clock) : clock_(clock) {}

TSockLogger::~TSockLogger() {
  std::set<TCustomAsyncSocket*> attached;
  {
    std::lock_guard guard(lock_);
    destroying_ = true;
    attached.swap(attached_);
    CloseLogFile();
  }
  for (TCustomAsyncSocket* socket : attached) socket->SetSockLogger(nullptr);
}

TLogOptions TSockLogger::LogOptions() const {
  std::lock_guard guard(lock_);
  return log_options_;
}

void TSockLogger::SetLogOptions(const TLogOptions& options) {
  std::lock_guard guard(lock_);
  log_options_ = options;
}

TLogFileOption TSockLogger::LogFileOption() const {
  std::lock_guard guard(lock_);
  return log_file_option_;
}

void TSockLogger::SetLogFileOption(TLogFileOption option) {
  std::lock_guard guard(lock_);
  log_file_option_ = option;
}

void TSockLogger::SetLogFileName(const std::string& name) {
  std::lock_guard guard(lock_);
  if (SameNameIgnoringCase(name, log_file_name_)) return;
  CloseLogFile();
  log_file_name_ = name;
}

void TSockLogger::SetOnSockLogEvent(TSockLogEvent handler) {
  std::lock_guard guard(lock_);
  on_sock_log_event_ = std::move(handler);
}

void TSockLogger::Attach(TCustomAsyncSocket& socket) {
  std::lock_guard guard(lock_);
  if (!destroying_) attached_.insert(&socket);
}

void TSockLogger::Detach(TCustomAsyncSocket& socket) {
  std::lock_guard guard(lock_);
  attached_.erase(&socket);
}

// Gives hours, minutes, seconds and milliseconds followed by a space, such as 09:05:03:042.
std::string TSockLogger::Stamp() const {
  const LocalDateTime now = clock_.LocalNow();
  return ZeroPadded(now.hour, 2) + ":" + ZeroPadded(now.minute, 2) + ":" +
         ZeroPadded(now.second, 2) + ":" + ZeroPadded(now.millisecond, 3) + " ";
}

// The file is opened lazily, only once per name; overwrite empties it only at that opening, so a
// name change empties the new file again.
void TSockLogger::OpenLogFile() {
  if (log_file_ != nullptr) return;
  if (log_file_name_.empty()) throw ELoggerException("File name empty");
  const std::string path = ResolvedPathText(log_file_name_);
  // Binary, so that the records' CR LF is written as it stands.
  const char* mode = log_file_option_ == TLogFileOption::lfoOverwrite ? "wb" : "ab";
  std::FILE* const file = std::fopen(path.c_str(), mode);
  if (file == nullptr) throw ELoggerException(std::strerror(errno));
  log_file_ = file;
}

void TSockLogger::CloseLogFile() {
  if (log_file_ != nullptr) std::fclose(log_file_);
  log_file_ = nullptr;
}

// The handler is copied under the lock and called after the lock is released, so it runs without
// holding the lock.
void TSockLogger::DoDebugLog(TLogOption option, const std::string& msg) {
  TSockLogEvent handler;
  std::string line;
  {
    std::lock_guard guard(lock_);
    if (destroying_) return;
    line = log_options_.contains(TLogOption::loAddStamp) ? Stamp() + msg : msg;
    if (log_options_.contains(TLogOption::loDestFile)) {
      OpenLogFile();
      const std::string record = line + "\r\n";
      // Each record reaches the file at once, as a reader of the log expects.
      if (std::fwrite(record.data(), 1, record.size(), log_file_) != record.size() ||
          std::fflush(log_file_) != 0) {
        // A failed write throws once the guard has released the lock, and the event handler is
        // then not called.
        throw ELoggerException(std::strerror(errno));
      }
    }
    if (log_options_.contains(TLogOption::loDestEvent)) handler = on_sock_log_event_;
  }
  if (handler) handler(*this, option, line);
}
