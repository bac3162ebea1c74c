#include "backend/front/request_log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>

namespace backend {
namespace {

// A client chooses the path and, in part, the reasons.
std::string Printable(std::string_view text) {
  std::string printable;
  for (const unsigned char c : text) {
    if (c < 0x20 || c >= 0x7f || c == '\\') {
      printable += fmt::format("\\x{:02x}", c);
    } else {
      printable += static_cast<char>(c);
    }
  }
  return printable;
}

}  // namespace

std::string RequestLogLine(const ServedRequest& request, std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const std::time_t seconds = system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  const auto millis = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
  // An answer that its client did not take in time was not given, whatever its status.
  const std::string status = request.givenUp ? "given-up" : std::to_string(request.status);
  std::string line =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z {} {} {} {} {:.3f}ms", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis,
                  Printable(request.client.empty() ? "-" : request.client), Printable(request.method),
                  Printable(request.path), status, duration<double, std::milli>(request.duration).count());
  if (!request.cause.empty()) line += ' ' + Printable(request.cause);
  if (request.givenUp)
    line += fmt::format(" {} of {} bytes of a {} answer taken", request.bytesTaken, request.bytes, request.status);
  return line;
}

namespace {

using Clock = std::chrono::steady_clock;

std::string LostLines(std::uint64_t lines) {
  return fmt::format("{} line{} of the log could not be written and {} lost\n", lines, lines == 1 ? "" : "s",
                     lines == 1 ? "is" : "are");
}

// As much of the text as can be written in one piece, which a pipe keeps from mixing with another writer's: whole
// lines of up to PIPE_BUF bytes, or a longer line alone.
std::string_view NextPiece(std::string_view text) {
  if (text.size() <= PIPE_BUF) return text;
  const size_t end = text.rfind('\n', PIPE_BUF - 1);
  if (end != std::string_view::npos) return text.substr(0, end + 1);
  const size_t lineEnd = text.find('\n');
  return lineEnd == std::string_view::npos ? text : text.substr(0, lineEnd + 1);
}

}  // namespace

// The log's way to its reader, on which a write never waits for the reader.
class LogWriter::Output {
 public:
  explicit Output(int descriptor) : descriptor(descriptor) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || S_ISREG(status.st_mode)) return;
    if (S_ISSOCK(status.st_mode)) {
      kind = Kind::Socket;
      return;
    }
    // A pipe or a terminal. Being non-blocking belongs to an open file description, which the descriptor shares with
    // its other holders, such as the shell of a terminal: the log opens one of its own instead.
    own = ::open(fmt::format("/proc/self/fd/{}", descriptor).c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    kind = own >= 0 ? Kind::Own : Kind::Polled;
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() {
    if (own >= 0) ::close(own);
  }

  // The bytes written; 0 when the reader has no room for them now; -1 when writing failed.
  ssize_t WriteSome(std::string_view text) const noexcept {
    ssize_t written = 0;
    switch (kind) {
      case Kind::File:
        written = ::write(descriptor, text.data(), text.size());
        break;
      case Kind::Socket:
        written = ::send(descriptor, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        break;
      case Kind::Own:
        written = ::write(own, text.data(), text.size());
        break;
      case Kind::Polled:
        // Waits only if another writer takes the room between the two calls.
        if (!Writable(0)) return 0;
        written = ::write(descriptor, text.data(), text.size());
        break;
    }
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    return written < 0 ? -1 : written;
  }

  bool Writable(int milliseconds) const noexcept {
    pollfd polled{.fd = own >= 0 ? own : descriptor, .events = POLLOUT, .revents = 0};
    return ::poll(&polled, 1, milliseconds) > 0;
  }

 private:
  enum class Kind { File, Socket, Own, Polled };

  int descriptor;
  int own = -1;
  Kind kind = Kind::File;
};

LogWriter::LogWriter(int descriptor) : output(std::make_unique<Output>(descriptor)), writer([this] { Run(); }) {}

LogWriter::~LogWriter() {
  finishBy = (Clock::now() + kTimeToFinish).time_since_epoch().count();
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  queued.notify_one();
  writer.join();
}

void LogWriter::Write(std::string_view line) noexcept {
  try {
    bool wasEmpty = false;
    {
      const std::scoped_lock lock(mutex);
      // Once one is dropped, so is every later one until the writer takes the queue, so that the word on those lost
      // goes after all that is queued, where they were lost.
      if (unsaid > 0 || queuedLines == kQueuedLines || queue.size() + line.size() + 1 > kQueuedBytes) {
        ++dropped;
        ++unsaid;
        return;
      }
      wasEmpty = queue.empty();
      queue.append(line).push_back('\n');
      ++queuedLines;
    }
    if (wasEmpty) queued.notify_one();
  } catch (...) {
    // Out of memory for the line, or a lock that could not be had: the line is lost, and cannot even be counted.
  }
}

bool LogWriter::Take(std::string& lines) noexcept {
  std::unique_lock lock(mutex);
  queued.wait(lock, [this] { return !queue.empty() || stopping; });
  if (queue.empty()) return false;
  if (unsaid > 0) {
    try {
      queue += LostLines(unsaid);
      unsaid = 0;
    } catch (...) {
      // Said with the next.
    }
  }
  lines.clear();
  lines.swap(queue);
  queuedLines = 0;
  return true;
}

bool LogWriter::AwaitRoom(bool failed) const noexcept {
  using namespace std::chrono;
  const Clock::time_point end{Clock::duration(finishBy.load())};
  const auto left = duration_cast<milliseconds>(end - Clock::now());
  if (left <= 0ms || (failed && end != Clock::time_point::max())) return false;
  // A reader that failed, as one that has gone, is tried again now and then: what comes meanwhile is dropped when
  // the queue is full, and said once the log moves again.
  const int wait = static_cast<int>(std::min(left, milliseconds(100)).count());
  if (failed) {
    std::this_thread::sleep_for(milliseconds(wait));
  } else {
    output->Writable(wait);
  }
  return true;
}

void LogWriter::Run() noexcept {
  // A reader that has gone must not end the process, whatever it does with the signal.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
  std::string lines;
  while (Take(lines)) {
    std::string_view rest = lines;
    while (!rest.empty()) {
      const ssize_t written = output->WriteSome(NextPiece(rest));
      if (written > 0) {
        rest.remove_prefix(static_cast<size_t>(written));
      } else if (!AwaitRoom(written < 0)) {
        // Stopping, and out of time: nobody is left to tell.
        const std::scoped_lock lock(mutex);
        dropped += static_cast<std::uint64_t>(std::ranges::count(rest, '\n'));
        break;
      }
    }
  }
}

std::uint64_t LogWriter::Dropped() const noexcept {
  const std::scoped_lock lock(mutex);
  return dropped;
}

}  // namespace backend
