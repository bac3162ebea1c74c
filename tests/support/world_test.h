#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace support {

// A folder that is removed again.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

// Seed 1, a virtual clock from Monday 2026-01-05 12:00 in UTC, and frames in lockstep.
engine::WorldOptions TestWorldOptions();

// Gives a test a fresh world. The test fails if it leaves a logged error that it has not taken.
class WorldTest : public testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  // Destroys the world, without a quit, and makes another.
  void NewWorld(engine::WorldOptions options = TestWorldOptions());

  void Step(int frames = 1);
  void Run(double seconds);
  // False if the condition does not come true in time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  // Runs frames until the task ends, and gives its result or throws its error.
  template <class T>
  T Await(engine::Task<T> task, double seconds = 120) {
    RunUntil([&task] { return task.IsDone(); }, seconds);
    return task.Result();
  }

  // Builds a node named "Test" from a template's YAML.
  static engine::Node& Build(std::string_view yaml, engine::Node* parent = nullptr);

  std::vector<std::string> TakeErrors();

  std::vector<std::string> warnings;
  std::vector<std::string> infos;
  std::vector<std::string> errors;
  std::unique_ptr<engine::World> world;
};

}  // namespace support
