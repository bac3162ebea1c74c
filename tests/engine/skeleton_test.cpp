/*
 * Checks how rigs inherit from each other, how a Skeleton plays their clips, and how faults in a
 * rig are reported. The fixture supplies a base rig and a child that changes part of it, and the
 * tests play the child's clips and compare bone poses and events. Key and event times are shares
 * of the clip's length, from 0 to 1, so a longer clip stretches them.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/data/assets.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Places in CurrentPose(), which follow the order of the bones in the base rig and must change
// with it.
constexpr int kArm = 1;
constexpr int kLeg = 2;

class SkeletonTest : public support::WorldTest {
 protected:
  SkeletonTest() {
    Assets::Override("rigs/base.yaml", R"(
bones: {arm: {parent: root}, leg: {parent: root}}
clips:
  wave:
    length: 1
    events: {0.5: Half, 1: End}
    keys: {arm: {x: {0: 0, 1: 100 linear}, y: [7]}, leg: {x: [3]}}
)");
    Assets::Override("rigs/child.yaml", R"(
extends: base
clips:
  wave: {keys: {arm: {x: {0: 0, 1: -100 linear}}}}
  slow: {like: wave, length: 4}
)");
  }
};

TEST_F(SkeletonTest, ClipsAreInheritedBoneByBoneAndFollowTheirTimeScale) {
  Skeleton& skeleton = *Build("Skeleton: {rig: child}").Get<Skeleton>();
  EXPECT_EQ(skeleton.Play("slow", false, 2).length, 4);
  Step(30);
  // A quarter of the clip has passed, and linear from 0 to -100 that gives -25.
  EXPECT_NEAR(skeleton.CurrentPose()[kArm].x, -25, 0.1);
  EXPECT_EQ(skeleton.CurrentPose()[kArm].y, 0);
  EXPECT_EQ(skeleton.CurrentPose()[kLeg].x, 3);
  Run(3);
  // The clip does not loop, so it holds its last key after the end.
  EXPECT_EQ(skeleton.CurrentPose()[kArm].x, -100);
  skeleton.ResetPose();
  EXPECT_EQ(skeleton.CurrentPose()[kArm].x, 0);
}

TEST_F(SkeletonTest, EventsRepeatWithTheLoopAndEndWithTheClip) {
  Skeleton& skeleton = *Build("Skeleton: {rig: child, startClip: wave}").Get<Skeleton>();
  std::vector<std::string> heard;
  skeleton.onEvent.Add([&heard](const std::string& name) { heard.push_back(name); });
  Run(1.7);
  skeleton.Play("slow", false);
  Run(1.5);
  // Wave loops once a second: Half at 0.5, End at 1, Half at 1.5. Slow would reach its half only
  // after 2 seconds, and wave's next End is cut off.
  EXPECT_THAT(heard, ElementsAre("Half", "End", "Half"));
}

TEST_F(SkeletonTest, AMistakeIsReportedWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"clips: {wave: {keys: {tail: {x: [1]}}}}", "there is no bone 'tail'"},
      {"clips: {wave: {keys: {arm: {x: {2: 1}}}}}", "'2' is no time"},
      {"clips: {wave: {keys: {arm: {x: [1 bouncy]}}}}", "expected a number"},
      {"clips: {a: {like: a}}", "this clip is like itself"},
      {"bones: {tail: {parent: tail}}", "this bone is its own ancestor"},
      {"art: none\nparts: [{group: head, bone: arm}]", "there is no sprite 'none#head'"},
  };
  for (const auto& [yaml, problem] : cases) {
    // Every round writes to the same path, so a load must not give back anything from the round
    // before. The base supplies the bones the cases name.
    Assets::Override("rigs/bad.yaml", std::string("extends: base\n") + yaml);
    EXPECT_THAT([] { Rig::Load("bad"); },
                testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("rigs/bad.yaml:"), HasSubstr(problem))));
  }
}

TEST_F(SkeletonTest, EveryAuthoredRigLoads) {
  // Load() takes the name without its folder, so the part up to the first slash is cut off.
  for (const std::string& path : Assets::List("rigs", ".yaml"))
    EXPECT_NO_THROW(Rig::Load(path.substr(path.find('/') + 1))) << path;
}

}  // namespace
}  // namespace engine
