/*
 * Exercises the core runtime inside a simulated world: singletons, assets, observers, delayed
 * execution, the main thread queue, pooling, ticks, ranges, serialization and the type factory.
 * The fixture registers the classes first, because operations and assets are looked up by name.
 * Callbacks append short marks to one shared trace string, so a single comparison shows both which
 * callbacks ran and in what order. Time moves only when a test steps or runs the world, so work
 * that was queued or delayed stays pending until then.
 */
#include <set>
#include <thread>

#include "core/classes.h"
#include "core/executer.h"
#include "core/game_type_factory.h"
#include "core/main_thread_dispatcher.h"
#include "core/observer_provider.h"
#include "core/pool_system.h"
#include "core/range.h"
#include "core/serialize_helper.h"
#include "core/singleton_asset.h"
#include "core/size.h"
#include "core/tick_interval.h"
#include "core/type_ext.h"
#include "engine/data/assets.h"
#include "support/world_test.h"

namespace brontel {

struct TestManager : SingletonComponent<TestManager> {
  // Ins() must already give this object while it is being attached, or code called from here would
  // find no manager.
  void OnAttached() override { sawItself = Ins() == this; }
  void Add(int amount) { total += amount; }

  bool sawItself = false;
  int total = 0;

  FIELDS(TestManager, (SingletonComponent))
};

struct TestAsset : SingletonAsset<TestAsset> {
  // Adds 1 if the asset can be reached through Ins() during its own setup and 100 if not. A total
  // of 1 therefore also proves that Init ran once.
  void Init() override { inits += Ins() == this ? 1 : 100; }

  Range reward;
  int inits = 0;

  FIELDS(TestAsset, (SingletonAsset), reward)
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// uint8_t counts as a number although it is a character type in C++, while bool and char below do
// not.
static_assert(TypeExt::IsNumericType<uint8_t>() && TypeExt::IsNumericType<LogLevel>());
static_assert(!TypeExt::IsNumericType<bool>() && !TypeExt::IsNumericType<char>());

class CoreTest : public support::WorldTest {
 protected:
  CoreTest() {
    RegisterCoreClasses();
    // The name given here is the one by which ConditionExecute finds Add in the executer test.
    RegisterClass<TestManager>("TestManager").Operation("Add", &TestManager::Add);
    RegisterClass<TestAsset>("TestAsset");
  }

  static void LoadEmptyScene() {
    // The text has to be in place before the load, which names the scene without folder or ending.
    Assets::Override("scenes/empty.yaml", "{}");
    Scene::Current().Load("empty");
  }

  // The callback keeps a pointer to the fixture and its own copy of the text, so it can be run at
  // any later step of the test.
  std::function<void()> Note(std::string text) {
    return [this, text] { trace += text; };
  }

  std::string trace;
};

TEST_F(CoreTest, ASingletonIsCreatedOnceAndSurvivesSceneLoads) {
  const Ref<TestManager> manager = TestManager::Ins();
  LoadEmptyScene();
  EXPECT_THAT(FindAllInScene<TestManager>(), ElementsAre(manager));
  EXPECT_TRUE(manager->sawItself);
  EXPECT_EQ(manager->GetNode().name, "(Singleton) TestManager");
  EXPECT_EQ(PoolSystem::Ins()->GetNode().name, "(Singleton) korvel.PoolSystem");
}

TEST_F(CoreTest, ADestroyedSingletonIsReplacedOnlyByOneThatRegistersItself) {
  // A manager placed below another node belongs to the scene and goes with it. After that Ins()
  // stays empty instead of creating a successor.
  Node::Create("Child", &Node::Create("Root")).AddComponent<TestManager>();
  LoadEmptyScene();
  EXPECT_FALSE(TestManager::Ins());

  const TestManager& later = Node::Create("Later").AddComponent<TestManager>();
  // Attaching is not enough for a replacement to be found: it registers during the next step.
  EXPECT_FALSE(TestManager::Ins());
  Step();
  EXPECT_EQ(TestManager::Ins(), &later);

  // A fresh world forgets the destroyed singleton, so Ins() may create one again.
  NewWorld();
  EXPECT_TRUE(TestManager::Ins());
}

TEST_F(CoreTest, AnAssetIsRetriedUntilItLoadsAndOutlivesItsReload) {
  // Neither the missing file nor the misspelt field is remembered as a final result; each later
  // call tries again.
  EXPECT_FALSE(TestAsset::Ins());
  Assets::Override("GameAssets/TestAsset.yaml", "rewrd: 1");
  EXPECT_THROW(TestAsset::Ins(), DataError);
  Assets::Override("GameAssets/TestAsset.yaml", "reward: [1, 3]");
  const Range& reward = TestAsset::Ins()->reward;
  EXPECT_EQ(TestAsset::Ins()->inits, 1);

  Assets::Override("GameAssets/TestAsset.yaml", "reward: {min: 5, max: 6}");
  TestAsset::Reload();
  EXPECT_EQ(TestAsset::Ins()->reward, Range::By(5, 6));
  // The reference points into the instance from before the reload, which therefore has to stay
  // alive with its old values.
  EXPECT_EQ(reward, Range::By(1, 3));
}

struct Wallet : Object, IObservable {
  ObserverProvider<Wallet> provider;
};

struct Watcher : Object, IObserver {
  explicit Watcher(std::function<void()> react) : react(std::move(react)) {}
  void OnNotify(IObservable&, const Scopes& scopes) override {
    heard = scopes;
    react();
  }
  void Handle(Wallet&) { react(); }

  std::function<void()> react;
  Scopes heard;
};

// The first notification gives "bahh", the one without scopes "u", and the last one "a".
TEST_F(CoreTest, ObserversAreCalledOnceAndHandlersOncePerScope) {
  Wallet wallet;
  Watcher a(Note("a")), b(Note("b")), handler(Note("h")), unscoped(Note("u"));
  wallet.provider.Subscribe(&a, {"gold", "gems"});
  wallet.provider.Subscribe(&b, true, {"gold"});
  // Subscribing a second time neither doubles the call nor moves the observer: b, put in front
  // earlier, still comes before a.
  wallet.provider.Subscribe(&a, true, {"gold"});
  wallet.provider.Subscribe(&unscoped);
  // The repeated "gold" is dropped, so the handler runs twice for the first notification, once for
  // each of its two scopes.
  for (const char* scope : {"gold", "gold", "gems"}) wallet.provider.Subcribe(scope, {&handler, &Watcher::Handle});

  wallet.provider.Notify(wallet, {"gold", "gems"});
  // An observer in both scopes gets one call that carries the whole list.
  EXPECT_THAT(a.heard, ElementsAre("gold", "gems"));
  wallet.provider.Notify(wallet);
  EXPECT_THAT(unscoped.heard, ElementsAre());
  wallet.provider.Unsubscribe("gems", {&handler, &Watcher::Handle});
  wallet.provider.Notify(wallet, {"gems"});
  EXPECT_EQ(trace, "bahhua");
}

TEST_F(CoreTest, ListenersMayUnsubscribeOrDestroyAnythingDuringANotification) {
  auto wallet = std::make_unique<Wallet>();
  auto doomed = std::make_unique<Watcher>(Note("d"));
  Watcher sameScope(Note("y")), laterScope(Note("z"));
  // Has to subscribe first, because its reaction changes the subscriptions of those that come
  // after it.
  Watcher first([&] {
    wallet->provider.Unsubscribe(&sameScope);
    wallet->provider.Unsubscribe(&laterScope);
    doomed.reset();
  });
  for (Watcher* watcher : {&first, doomed.get(), &sameScope}) wallet->provider.Subscribe(watcher, {"a"});
  wallet->provider.Subscribe(&laterScope, {"b"});
  wallet->provider.Notify(*wallet, {"a", "b"});
  // The receivers of a scope are settled when its turn comes. sameScope is still called,
  // laterScope is not because "b" had yet to begin, and the destroyed watcher is skipped.
  EXPECT_EQ(trace, "y");

  // Destroying the subject ends the notification at once, so sameScope adds no second "y".
  first.react = [&] { wallet.reset(); };
  wallet->provider.Subscribe(&sameScope, {"a"});
  wallet->provider.Notify(*wallet, {"a"});
  EXPECT_EQ(trace, "y");
}

TEST_F(CoreTest, ExecuterCountsFramesAndEachClock) {
  const Executer executer(TestManager::Ins());
  // Scaled time stands still from here on, so only frame counts and unscaled delays advance until
  // the scale is set back to 1.
  GetClock().timeScale = 0;
  executer.DelayExecuteByFrame(3, Note("3"));
  // A negative count is treated as one frame: the callback runs in the next step and not at once.
  executer.DelayExecuteByFrame(-5, Note("1"));
  executer.DelayExecuteUnscale(1, Note("r"));
  // The delays add up: a after 1 second, b directly after it, and c 2 seconds later, so 2.9
  // seconds give "ab" and 3.2 give "abc".
  executer.ExecuteSequences({{1, Note("a")}, {0, Note("b")}, {2, Note("c")}});
  executer.StopExecute(executer.DelayExecuteUnscale(0, Note("stopped")));
  // The condition stays true for almost two seconds, yet the total is 7 and not a multiple of it,
  // since the operation runs once.
  executer.ConditionExecute([&] { return trace.ends_with('b'); }, "Add", {7});
  for (const char* expected : {"", "1", "1", "13"}) {
    EXPECT_EQ(trace, expected);
    Step();
  }
  Run(5);
  GetClock().timeScale = 1;
  Run(2.9);
  EXPECT_EQ(trace, "13rab");
  EXPECT_EQ(TestManager::Ins()->total, 7);
  Run(0.3);
  EXPECT_EQ(trace, "13rabc");
}

TEST_F(CoreTest, ExecuterDropsWhatFollowsAnErrorOrADeactivation) {
  const Executer executer(TestManager::Ins());
  EXPECT_FALSE(executer.DelayExecute(0, "NoSuchOperation"));
  // The empty callback fails after "a" and takes the rest of its list with it, so "b" is not
  // reached.
  executer.DelayExecute(0, {Note("a"), nullptr, Note("b")});
  executer.DelayExecute(1, Note("c"));
  Step();
  // Switching the node off drops what is pending, and switching it on again does not bring "c"
  // back.
  TestManager::Ins()->GetNode().SetActive(false);
  TestManager::Ins()->GetNode().SetActive(true);
  Run(2);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CoreTest, AWorkerMayQueueBeforeThereIsADispatcher) {
  Task<> failed;
  std::thread([&] {
    // The inner callback is queued while the queue is being worked off. It runs in the same step,
    // but behind everything already waiting, hence "last nested".
    MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue(Note("nested")); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("logged"); });
    // This error travels in the task and is not logged, unlike the one from plain Enqueue, which
    // must not stop the callbacks behind it.
    failed = MainThreadDispatcher::EnqueueAsync([] { throw std::range_error("handed on"); });
    // Joining before the step makes the worker's write to failed visible here and fixes the order
    // of the queue.
    MainThreadDispatcher::Enqueue(Note("last "));
  }).join();
  EXPECT_FALSE(FindInScene<MainThreadDispatcher>());
  Step();
  EXPECT_EQ(trace, "last nested");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("logged")));
  EXPECT_THROW(failed.Result(), std::range_error);

  MainThreadDispatcher::Ins()->DestroyNow();
  // Once the dispatcher is destroyed, new work is dropped and no second dispatcher is made to run
  // it.
  MainThreadDispatcher::Enqueue(Note("after shutdown"));
  Step();
  EXPECT_EQ(trace, "last nested");
}

// A free function, because a coroutine copies its parameters into its own frame. One written as a
// capturing lambda would read its captures through the lambda object, which may be gone by the
// second frame.
Routine NoteInTwoFrames(std::string* trace) {
  *trace += "begun ";
  co_await NextFrame();
  *trace += "ended";
}

TEST_F(CoreTest, AQueuedRoutineRunsOnFromItsFirstStep) {
  MainThreadDispatcher::EnqueueRoutine([this] { return NoteInTwoFrames(&trace); });
  EXPECT_EQ(trace, "");
  Step();
  EXPECT_EQ(trace, "begun ");
  Step();
  EXPECT_EQ(trace, "begun ended");
}

class PoolTest : public CoreTest {
 protected:
  PoolTest() { Assets::Override("templates/Arrow.yaml", "{}"); }

  // The container has to exist already, so callers require an Arrow before they ask for it.
  static Node& Container() { return *PoolSystem::Ins()->GetNode().FindChild("Arrows"); }
  std::vector<Ref<Node>> Require(int count) const {
    std::vector<Ref<Node>> copies;
    for (int i = 0; i < count; ++i) copies.push_back(PoolSystem::RequireObject(arrow));
    return copies;
  }

  const Template arrow{"Arrow"};
};

TEST_F(PoolTest, TakesBackSwitchedOffCopiesBeforeItGrows) {
  const std::vector<Ref<Node>> copies = Require(5);
  copies[0]->DestroyNow();
  copies[1]->SetParent(&Node::Create("Field"));
  copies[1]->SetPosition({1, 2});
  copies[1]->SetActive(false);
  copies[2]->SetParent(copies[1]);  // Not in the scene, but its own switch is on.

  EXPECT_THAT(Require(1), ElementsAre(copies[1]));
  // The reused copy has been moved back from Field, placed at the default position and switched
  // on.
  EXPECT_TRUE(copies[1]->IsActiveInScene());
  EXPECT_EQ(copies[1]->Position(), Vec2(-5000));
  // Of five copies one was destroyed and one hangs below another copy, which leaves three here.
  // With none switched off, the next request adds five more.
  EXPECT_EQ(Container().ChildCount(), 3);
  Require(1);
  EXPECT_EQ(Container().ChildCount(), 8);
}

TEST_F(PoolTest, ReturnedCopiesQueueUpAndCanBeReturnedOnlyOnce) {
  const Ref<Node> copy = Require(1).front();
  PoolSystem::ReturnObject(*copy);
  PoolSystem::ReturnObject(*copy);
  EXPECT_THAT(warnings, ElementsAre("PoolSystem: Arrow is not in the map of template objects"));
  EXPECT_FALSE(copy->IsActive());
  // The first request made five copies, so four are still waiting. The returned one queues behind
  // them and comes out fifth.
  EXPECT_EQ(Require(5).back(), copy);
  // All five are handed out, and a growth of 0 adds nothing that could be returned.
  EXPECT_THROW(PoolSystem::RequireObject(arrow, 0), std::out_of_range);
}

TEST_F(PoolTest, CleanupSparesHandedOutCopiesAndReleaseDoesNot) {
  Require(2);
  PoolSystem::Cleanup();
  Step();
  EXPECT_EQ(Container().ChildCount(), 2);
  PoolSystem::ReleasePool(arrow);
  Step();
  // Release takes the handed-out copies too but leaves the container, which the next request uses
  // again.
  EXPECT_EQ(Container().ChildCount(), 0);
  Require(1);
  EXPECT_EQ(PoolSystem::Ins()->GetNode().ChildCount(), 1);
}

TEST_F(PoolTest, KeysNameRegisteredTemplatesOrAssets) {
  EXPECT_EQ(PoolSystem::RequireObject("Arrow")->name, "Arrow");
  EXPECT_FALSE(PoolSystem::RequireObject("Bolt"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed to load \"Bolt\""), HasSubstr("Call SetObject first")));
  PoolSystem::SetObject("Bolt", arrow);
  // A key is only another name for the template, so the copy lands in the container for Arrow.
  EXPECT_EQ(PoolSystem::RequireObject("Bolt")->Parent(), &Container());
}

TEST_F(CoreTest, TicksKeepTheirRemainderAcrossAPause) {
  TickInterval& timer = Node::Create("Timer").AddComponent<TickInterval>();
  std::vector<float> gaps;
  timer.onTick = Note("replaced");
  // Assignment discards the callbacks set before, so "replaced" does not show up in the trace; Add
  // keeps them.
  timer.onTick = [&] { gaps.push_back(timer.TimeEslaped()); };
  timer.onTick.Add(Note("."));
  GetClock().timeScale = 0;
  const auto run = [&](int halfSeconds) {
    while (halfSeconds-- > 0) world->Step(0.5);
  };
  run(4);
  timer.Pause();
  run(6);
  timer.Pause();
  timer.Resume();
  run(2);
  timer.Restart();
  run(1);
  // Ticks come at 0.5 and 1.5 seconds, leaving half a second over at 2. The pause lasts until 5,
  // and the saved half is completed at 5.5, 4 seconds after the last tick. Restart then clears the
  // half gathered by 6, so 6.5 brings none.
  EXPECT_THAT(gaps, ElementsAre(0.5f, 1, 4));
  EXPECT_EQ(trace, "...");
}

TEST_F(CoreTest, Ranges) {
  EXPECT_EQ(Range::By(2.5f, 2.5f).RandomInt(), 2);
  std::multiset<int> draws;
  for (int i = 0; i < 4000; ++i) draws.insert(Range::By(1, 3).RandomInt());
  // A fraction is drawn and then rounded, so 1 and 3 each own half a unit of the two and come up
  // in a quarter of the draws. The spread is about 27, well inside 100.
  EXPECT_NEAR(draws.count(1), 1000, 100);
  EXPECT_NEAR(draws.count(3), 1000, 100);

  Range range{10, 0.5f};
  range.Validate();
  EXPECT_EQ(range.ToString(), "(0.5, 10)");
  EXPECT_EQ(range.Lerp(1.5f), 10);
  EXPECT_EQ(range.IntersectValue({5, 20}), 5);
  EXPECT_EQ(range.IntersectValue({11, 20}), 0);
  // A range without width has no position to report, and the answer is 0 instead of a division by
  // zero.
  EXPECT_EQ(Range::By(5, 5).InverLerp(9), 0);
}

TEST_F(CoreTest, DeserializeKeepsWhatFits) {
  using SerializeHelper::Deserialize;
  EXPECT_EQ(Deserialize<Size>(SerializeHelper::Serialize(Size{1.5f, 2})), (Size{1.5f, 2}));
  // A field of the wrong kind keeps its default while the others are still read. Only text that is
  // not valid JSON throws.
  EXPECT_EQ(Deserialize<Size>(R"({"width": [], "height": 4})"), (Size{0, 4}));
  EXPECT_EQ(Deserialize<Size>("7"), Size());
  EXPECT_THROW(Deserialize<Size>("{"), DataError);
}

TEST_F(CoreTest, TheFactoryMakesOnlyTheGamesClasses) {
  EXPECT_TRUE(GameTypeFactory::CreateInstance<TestAsset>("TestAsset"));
  EXPECT_FALSE(GameTypeFactory::CreateInstance<Object>("testAsset"));
  // A registered core class is refused like an unknown name, with an empty result. A known class
  // of the wrong type throws instead.
  EXPECT_FALSE(GameTypeFactory::CreateInstance<Object>("TickInterval"));
  EXPECT_THROW(GameTypeFactory::CreateInstance<Component>("TestAsset"), InvalidCastError);
}

}  // namespace
}  // namespace brontel
