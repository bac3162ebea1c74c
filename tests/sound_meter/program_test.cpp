#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/world_test.h"

namespace brontel {
namespace {

using testing::HasSubstr;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRONTEL_ADDRESS_SANITIZER 1
#endif
#endif

struct MeterRun {
  int status = 0;
  long mostResidentKiB = 0;
  std::string output;
};

// Runs brontel-sound-meter to its end with its output in a file, and gives what it took. Outside the sanitizers, whose
// shadow memory spans terabytes, its address space is held to 1 GiB, so that a meter that asks for far more fails at
// once rather than taking the machine's memory.
MeterRun RunMeter(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  // Test programs are built one folder below the tools.
  std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                 "../brontel-sound-meter"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) throw std::runtime_error("cannot write " + output.string());
  const pid_t process = fork();
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#ifndef BRONTEL_ADDRESS_SANITIZER
    const rlimit space{.rlim_cur = 1ul << 30, .rlim_max = 1ul << 30};
    setrlimit(RLIMIT_AS, &space);
#endif
    dup2(file, STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(file);
  if (process < 0) throw std::runtime_error("cannot start a process");
  MeterRun run;
  rusage usage{};
  wait4(process, &run.status, 0, &usage);
  run.mostResidentKiB = usage.ru_maxrss;
  std::stringstream text;
  text << std::ifstream(output).rdbuf();
  run.output = text.str();
  return run;
}

// Eleven minutes of a 997 Hz tone at -18 LUFS, more than the bound itself as raw samples, with its two halves named.
// The meter reads it a piece at a time and keeps no window of it, so it holds as little as for a few seconds.
TEST(SoundMeterProgram, MeasuresALongRecordingInLittleMemory) {
  const support::TemporaryFolder folder;
  const std::filesystem::path recording = folder.Path() / "session.raw";
  {
    std::vector<float> second(44100);
    for (size_t i = 0; i < second.size(); ++i)
      second[i] = static_cast<float>(0.178 * std::sin(2 * std::numbers::pi * 997 * i / 44100.0));
    std::ofstream out(recording, std::ios::binary);
    for (int i = 0; i < 660; ++i)
      out.write(reinterpret_cast<const char*>(second.data()), static_cast<std::streamsize>(second.size() * 4));
  }
  const MeterRun run = RunMeter({"--session", recording, "--part", "the first half:0-330", "--part",
                                 "the second half:330-660", "--part", "past the end:650-700"},
                                folder.Path() / "output");
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("the session: 660 s, -18.0 LUFS integrated, quietest 30 s -18.0 LUFS"));
  EXPECT_THAT(run.output, HasSubstr("true peak -14.99 dBTP"));
  EXPECT_THAT(run.output, HasSubstr("the second half: 330 s, -18.0 LUFS integrated, quietest 30 s -18.0 LUFS"));
  EXPECT_THAT(run.output, HasSubstr("past the end: 10 s, -18.0 LUFS integrated, quietest 30 s inf LUFS"));
  EXPECT_THAT(run.output, HasSubstr("0 broken session rules"));
  EXPECT_LT(run.mostResidentKiB, 100'000) << "kB at most resident";
}

}  // namespace
}  // namespace brontel
