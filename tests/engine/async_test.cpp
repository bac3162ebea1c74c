/*
 * Checks how routines, tasks and tweens start, wait, fail and end in relation to the node that
 * owns them. Worker supplies the coroutines and a counter that shows how far they got, and the
 * cases advance the world with Run, Step or Await. Routines stop when their node is deactivated,
 * while tasks and tweens carry on until it is destroyed.
 */
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Worker : public Component {
 public:
  Routine Count() {
    // The count rises before the first wait, so a started routine shows 1 at once and 3 after 0.2
    // seconds.
    for (;; co_await Seconds(0.1f)) ++count;
  }
  Routine StopItself() {
    co_await NextFrame();
    StopAllRoutines();
    // Stopping takes hold at the next suspension: this line still runs, the increment after the
    // next co_await does not.
    ++count;
    co_await NextFrame();
    ++count;
  }
  Routine Nest() { co_await Count(); }
  Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

  int count = 0;
};

Task<int> Later(int value) {
  // Real time keeps this wait going when timeScale is 0.
  co_await RealSeconds(0.5);
  if (value < 0) throw std::runtime_error("negative");
  co_return value;
}

class AsyncTest : public support::WorldTest {
 protected:
  // The node must be declared before the worker, because members are initialised in order of
  // declaration.
  Node& node = Node::Create("Worker");
  Worker& worker = node.AddComponent<Worker>();
};

TEST_F(AsyncTest, ARoutineStartsAtOnceAndEndsWithItsNodeNotItsSwitch) {
  const Routine routine = worker.Count();
  EXPECT_EQ(worker.count, 1);
  worker.SetEnabled(false);
  Run(0.2);
  EXPECT_EQ(worker.count, 3);

  node.SetActive(false);
  EXPECT_FALSE(worker.Count().IsRunning());
  node.SetActive(true);
  Run(1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(worker.count, 3);
}

TEST_F(AsyncTest, ARoutineCanStopItselfAndTakesNestedOnesWithIt) {
  worker.StopItself();
  Step(5);
  EXPECT_EQ(worker.count, 1);
  worker.Nest().Stop();
  Run(1);
  // Nest ran Count as far as its first wait, adding one, and stopping the outer routine ended the
  // inner one too.
  EXPECT_EQ(worker.count, 2);
}

TEST_F(AsyncTest, TasksSurviveDeactivationAndAStoppedClock) {
  EXPECT_EQ(worker.Double(CompletedTask(2)).Result(), 4);
  const Task<int> task = worker.Double(Later(21));
  node.SetActive(false);
  GetClock().timeScale = 0;
  EXPECT_EQ(Await(task), 42);
}

TEST_F(AsyncTest, ErrorsReachTheAwaiterOrElseTheLog) {
  EXPECT_THROW(Await(worker.Double(Later(-1))), std::runtime_error);
  // The awaiter received the exception, so it is not logged as well; the unawaited call below is
  // logged.
  EXPECT_TRUE(errors.empty());
  Later(-1);
  Run(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Later"), HasSubstr("negative"))));
}

TEST_F(AsyncTest, ATaskIsDroppedWithItsOwner) {
  const TaskSource<int> source;
  const Task<int> task = worker.Double(source.GetTask());
  node.Destroy();
  Step();
  source.SetResult(1);
  EXPECT_THROW(task.Result(), CancelledError);
}

TEST_F(AsyncTest, TweensReadTheirStartAfterTheDelayAndRunOnInactiveNodes) {
  bool completed = false;
  tween::MoveX(node, 20, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  node.SetActive(false);
  Run(0.25);
  node.SetPosition({10, 0});
  Run(0.75);
  // Half a second of the move has passed from the 10 set during the delay: 10 + (20 - 10) * 0.5 =
  // 15. A start read at creation would give 10.
  EXPECT_NEAR(node.Position().x, 15, 0.01);
  tween::Kill(&node);
  Run(1);
  EXPECT_NEAR(node.Position().x, 15, 0.01);
  EXPECT_FALSE(completed);

  tween::After(&node, 0.1f, [&] { completed = true; });
  node.Destroy();
  Run(1);
  EXPECT_FALSE(completed);
}

TEST_F(AsyncTest, SequencesPlayInOrderAndLoop) {
  std::vector<float> seen;
  const Tween sequence = Tween::Sequence(&node)
                             .Append(tween::MoveX(node, 10, 0.5f))
                             .Join(tween::Scale(node, 2, 0.25f))
                             .AppendCallback([&] { seen.push_back(node.Position().x * node.Scale().x); })
                             .Append(tween::MoveX(node, 30, 0.5f))
                             .SetLoops(2);
  Run(2);
  // By the callback the joined scale has long reached 2 and the move 10, so each loop records 10 *
  // 2.
  EXPECT_THAT(seen, ElementsAre(20, 20));
  EXPECT_EQ(node.Position().x, 30);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(AsyncTest, SwingsEndWhereTheyBegan) {
  tween::PunchScale(node, {1, 1}, 0.5f);
  tween::ShakePosition(node, {5, 5}, 0.5f);
  // Two yoyo loops of 0.25 seconds turn out and back, ending with the other two at 0.5.
  tween::Rotate(node, 90, 0.25f).SetLoops(2, LoopType::Yoyo);
  Run(0.1);
  EXPECT_GT(node.Scale().x, 1.5f);
  Run(0.4);
  EXPECT_EQ(node.Scale(), Vec2(1));
  EXPECT_EQ(node.Position(), Vec2());
  EXPECT_EQ(node.Rotation(), 0);
}

}  // namespace
}  // namespace engine
