/*
 * Starts brontel-server as a child process, either to run to its end under a time limit or to stay
 * up and serve a test. Both ways build the argument list before the fork and make only system
 * calls between fork and exec. The serving kind learns its address from the first line the child
 * prints into a pipe, and holds the process until Stop has reaped it.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace support {
namespace {

// Reads one byte at a time, so nothing after the newline is consumed. End of file or a read error
// also ends the line, so a child that dies early gives an empty or partial one.
std::string ReadLine(int descriptor) {
  std::string line;
  for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

// The server's command line, made before a fork, after which the child may not allocate.
class ServerCommand {
 public:
  explicit ServerCommand(std::vector<std::string> arguments) : words(std::move(arguments)) {
    // Test programs are built one folder below the tools.
    words.insert(words.begin(), std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../brontel-server");
    // The pointers are taken after the insert, which can move the strings. They stay valid only
    // while words is left unchanged.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
  }

  [[noreturn]] void Run() {
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and buffered output that the
    // child inherited from the test program.
    _exit(EXIT_FAILURE);
  }

 private:
  std::vector<std::string> words;
  std::vector<char*> argv;
};

}  // namespace

int RunServerProgram(const std::vector<std::string>& arguments, rlim_t openFiles, const std::filesystem::path& errors) {
  ServerCommand command(arguments);
  // O_CLOEXEC closes this descriptor at exec, while the copy that dup2 makes on standard error
  // stays open.
  const int errorFile = errors.empty() ? -1 : open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("Cannot start a process");
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (errorFile >= 0) dup2(errorFile, STDERR_FILENO);
    const rlimit limit{.rlim_cur = openFiles, .rlim_max = openFiles};
    // An openFiles of 0 keeps the inherited limit.
    if (openFiles > 0 && setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(EXIT_FAILURE);
    command.Run();
  }
  if (errorFile >= 0) close(errorFile);
  // One that serves where it was to stop would otherwise hold its test up for good.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // WNOHANG gives 0 while the child still runs, hence the polling every 10 ms.
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(process, SIGKILL);
      // Reaps the killed child, so that no zombie stays behind and status tells how it ended.
      waitpid(process, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options,
                             const std::filesystem::path& errors) {
  std::vector<std::string> arguments{"--data", dataFolder};
  // Port 0 lets the system choose a free port; the child's first line then tells which.
  if (std::ranges::find(options, "--listen") == options.end())
    arguments.insert(arguments.end(), {"--listen", "127.0.0.1:0"});
  arguments.insert(arguments.end(), options.begin(), options.end());
  if (errors.empty()) arguments.emplace_back("--quiet");
  ServerCommand command(std::move(arguments));
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  const int errorFile = errors.empty() ? -1 : open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  process = fork();
  if (process < 0) {
    close(output[0]);
    close(output[1]);
    if (errorFile >= 0) close(errorFile);
    throw std::runtime_error("Cannot start a process");
  }
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
    dup2(output[1], STDOUT_FILENO);
    if (errorFile >= 0) dup2(errorFile, STDERR_FILENO);
    command.Run();
  }
  if (errorFile >= 0) close(errorFile);
  // The parent must give up its write end, or ReadLine would never see the end of file from a
  // child that dies silently.
  close(output[1]);
  const std::string line = ReadLine(output[0]);
  close(output[0]);

  constexpr std::string_view kReady = "listening on ";
  if (!line.starts_with(kReady)) {
    // A constructor that throws gets no destructor call, so the child is ended and reaped here.
    Stop(SIGKILL);
    throw std::runtime_error("brontel-server did not start");
  }
  url = line.substr(kReady.size());
}

ServerProcess::~ServerProcess() {
  // After an explicit Stop, process is 0, and kill with 0 would signal the test's own process
  // group.
  if (process != 0) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
  int status = 0;
  kill(process, signal);
  waitpid(std::exchange(process, 0), &status, 0);
  return status;
}

}  // namespace support
