/*
 * Gives tests temporary folders and a world that moves on frame by frame, and collects what that
 * world logs. The log listener sorts messages into lists by level, and the destructor checks that
 * the errors list is empty, so a test that expects errors has to take them with TakeErrors.
 */
#include "support/world_test.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "engine/classes.h"

namespace support {

using namespace engine;

TemporaryFolder::TemporaryFolder() {
  // In memory where the system offers that, so that no test waits for a disk.
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path parent =
      access(memory.c_str(), W_OK) == 0 ? memory : std::filesystem::temp_directory_path();
  std::string pattern = parent / "brontel-test-XXXXXX";
  // mkdtemp writes its chosen letters over the six X in place, so pattern then holds the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

WorldOptions TestWorldOptions() {
  return {.start = DateTime(2026, 1, 5, 12), .timeZone = [](DateTime) { return TimeSpan(0); }, .deterministic = true};
}

WorldTest::WorldTest() {
  RegisterEngineClasses();
  NewWorld();
}

WorldTest::~WorldTest() {
  // The world goes first, so that errors logged during its teardown still count.
  world.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
}

void WorldTest::NewWorld(WorldOptions options) {
  world.reset();
  world = std::make_unique<World>(std::move(options));
  world->log.SetConsoleEnabled(false);
  world->log.SetListener([this](LogLevel level, std::string_view text) {
    (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(text);
  });
}

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) world->Step();
}

// Rounds to whole frames, so a time below half a frame steps none.
void WorldTest::Run(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (const double deadline = RealTime() + seconds; !condition(); Step()) {
    if (RealTime() >= deadline) return false;
  }
  return true;
}

Node& WorldTest::Build(std::string_view yaml, Node* parent) {
  return BuildNode(ParseYaml(yaml, "test.yaml"), "Test", parent);
}

std::vector<std::string> WorldTest::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace support
