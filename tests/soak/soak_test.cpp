#include "engine/base/files.h"
#include "engine/data/assets.h"
#include "fuzz/mutation.h"
#include "fuzz/target.h"
#include "soak/damage.h"
#include "soak/kills.h"
#include "soak/monkey.h"
#include "support/world_test.h"

namespace soak {
namespace {

// A little of each long run; docs/testing.md has the full ones.
class SoakTest : public testing::Test {
 protected:
  ~SoakTest() override { EXPECT_THAT(findings.faults, testing::IsEmpty()); }

  support::TemporaryFolder temporary;
  const std::filesystem::path folder = temporary.Path() / "run";
  Findings findings;
};

TEST_F(SoakTest, RandomInputBreaksNothing) {
  PlayAtRandom(folder, 1, 60, findings);
  EXPECT_EQ(findings.counts["ways back to a match"], 1);
}

TEST_F(SoakTest, AKillLosesNothingOlderThanTwoSeconds) {
  KillAtRandom(folder, 1, 3, 15, findings);
  EXPECT_EQ(findings.counts["kills"], 3);
}

// One life for each plan, and each dies inside a batch of saves that its plan leads to, whatever the seed: the wheel
// and the boxes first need the matches that open them.
TEST_F(SoakTest, AKillInsideABatchOfSavesLeavesAllOfItOrNone) {
  KillInsideSaves(folder, 1, 4, findings);
  EXPECT_EQ(findings.counts["kills"], 4);
  for (const char* plan : {"a match", "the wheel", "the shop", "a box"}) {
    EXPECT_EQ(findings.counts[fmt::format("kills inside the batches of saves of {}", plan)], 1) << plan;
  }
}

TEST_F(SoakTest, AFullDiskIsNamedAndCostsNothing) {
  FillTheDisk(folder, 1, findings);
  EXPECT_EQ(findings.counts["trials"], 5);
  EXPECT_EQ(findings.counts["starts on a full disk that named it"], 2);
  EXPECT_EQ(findings.counts["matches on a full disk that warned of it"], 1);
}

TEST_F(SoakTest, EitherDatabaseMakesGoodTheLossOfTheOther) {
  DamageEachFile(folder, 1, {.flips = 0, .only = "quit/.*sqlite cut"}, findings);
  EXPECT_EQ(findings.counts["trials that set a file aside"], 2);
}

class FuzzTest : public testing::TestWithParam<fuzz::NamedTarget> {};

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FuzzTest, MutatedExamplesDoNoHarm) {
  constexpr std::size_t kInputs = 300;
  const support::TemporaryFolder folder;
  const auto target = GetParam().make(folder.Path() / "files");
  ASSERT_FALSE(target->examples.empty());
  engine::RandomSource random;
  for (std::size_t i = 0; i < kInputs; ++i) {
    const std::string input = fuzz::Mutate(target->examples[i % target->examples.size()], random);
    ASSERT_NO_THROW(target->Run(input)) << input;
  }
}

// The corpus in the tree holds each target's examples as they were made when it began, and every input that a fuzzer
// found fault with, kept after the fault was mended.
TEST_P(FuzzTest, TheCorpusInTheTreeDoesNoHarm) {
  const support::TemporaryFolder folder;
  const auto target = GetParam().make(folder.Path() / "files");
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Root().parent_path() /
                                                               "tools/fuzz/corpus" / GetParam().name)) {
    SCOPED_TRACE(entry.path().filename().string());
    ASSERT_NO_THROW(target->Run(engine::ReadFile(entry.path()).value()));
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace soak
