#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// The real brontel-server on a free loopback port, ready when the constructor returns.
class ServerProcess {
 public:
  // Its request log goes to `errors` if that is given, and is off otherwise; its other messages go to the test's
  // standard error if not to `errors`. It listens on a free port unless the arguments have a --listen.
  explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& arguments = {},
                         const std::filesystem::path& errors = {});
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess();

  const std::string& Url() const { return url; }
  pid_t Pid() const { return process; }
  // Sends the signal and waits for the end. Gives the wait status, which is 0 for a clean exit.
  int Stop(int signal);

 private:
  pid_t process = 0;
  std::string url;
};

// Runs brontel-server with these arguments to its end, or for 60 s at most, with its output on this one's, and gives
// its wait status. With a limit of open files, if one is given, soft and hard; with its standard error in `errors`, if
// that is given.
int RunServerProgram(const std::vector<std::string>& arguments, rlim_t openFiles = 0,
                     const std::filesystem::path& errors = {});

}  // namespace support
