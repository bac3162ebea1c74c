/*
 * Runs the boot loader on small scenes written as text, and checks the order, timing and messages
 * of its steps. Each ScriptedStep notes its node's name in happenings and then cancels or
 * completes as its fields say; the GoToMain event goes into the same list. The fixture also
 * gathers the statuses, progress values and tracking events. Take empties happenings, so each
 * check sees only what came after the last one.
 */
#include "app/boot/boot_loader.h"

#include "app/boot/boot_messages.h"
#include "app/classes.h"
#include "content/config/global_config.h"
#include "engine/controls/progressor.h"
#include "engine/data/assets.h"
#include "engine/draw/label.h"
#include "engine/window/display.h"
#include "facades/tracking/tracking_manager.h"
#include "playerdata/core_handler.h"
#include "support/device_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// Shared by the steps and the GoToMain handler, so that one list shows their order.
const WorldLocal<std::vector<std::string>> happenings;

class ScriptedStep : public BootStep {
 public:
  void OnStep() override {
    happenings->push_back(GetNode().name);
    // Counts down with each run: with failures at 2, the first two runs cancel and the third
    // completes.
    if (failures-- > 0) return Cancel();
    // With completions at 0 the step stays open until the test completes it; with 2 it reports its
    // end once too often.
    for (int i = 0; i < completions; ++i) Complete();
  }

  int failures = 0;
  int completions = 1;

  FIELDS(ScriptedStep, (BootStep), failures, completions)
};

class BootLoaderTest : public support::DeviceTest {
 protected:
  BootLoaderTest() {
    RegisterAppClasses();
    RegisterClass<ScriptedStep>("ScriptedStep");
    GameEvents::On("GoToMain").Add([] { happenings->push_back("GoToMain"); });
    Messages::On<EventMessage>("bootStatus").Add([this](const EventMessage& message) {
      statuses.push_back(message.content);
    });
    Messages::On<ProgressMessage>("progressUpdate").Add([this](const ProgressMessage& message) {
      progress.push_back(message.progress);
    });
    TrackingManager::onSent->Add([this](const tracking::TrackingEvent& event) { tracked.push_back(event.ToString()); });
  }

  // Both texts are pasted in as they are: steps follows "children:" directly and so starts with a
  // space or a line break, and loader continues a list in braces and so starts with a comma.
  static Node& Boot(const std::string& steps, const std::string& loader = "") {
    return Build("PersistentNode: {}\nBootLoader: {bootOnStart: true, waitingStatus: Waiting" + loader +
                 "}\nchildren:" + steps);
  }

  static std::vector<std::string> Take() { return std::exchange(*happenings, {}); }

  std::vector<std::string> statuses;
  std::vector<float> progress;
  std::vector<std::string> tracked;
};

TEST_F(BootLoaderTest, RunsTheActiveStepsInSceneOrderOneAFrame) {
  Boot(R"(
    A: {ScriptedStep: {status: TXT_BOOT_SYNC, completions: 2}, children: {B: {ScriptedStep: {}}}}
    Off: {active: false, ScriptedStep: {}}
    C: {ScriptedStep: {status: TXT_UNTRANSLATED}}
    D: {ScriptedStep: {}})");
  Run(0.5);
  EXPECT_THAT(Take(), IsEmpty());
  for (const char* expected : {"A", "B", "C", "D", "GoToMain"}) {
    Step();
    EXPECT_THAT(Take(), ElementsAre(expected));
  }
  // Steps without a status send none, and a term without a translation is sent as it stands.
  EXPECT_THAT(statuses, ElementsAre("Fetching your progress", "TXT_UNTRANSLATED"));
  // Four steps count, so each adds a quarter. The inactive one has no share, and A's second
  // completion adds nothing.
  EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(tracked.at(3), "<boot_step> (step,4)|");
  EXPECT_EQ(tracked.at(4), "<boot_completed> ");
}

TEST_F(BootLoaderTest, OnlyItsOwnSceneLoadEndsTheBootAndOnlyTheFirstBootLoadsOne) {
  Assets::Override("scenes/other.yaml", "Other: {}");
  Assets::Override("scenes/next.yaml", "Next: {}");
  Node& boot = Boot(R"(
    Once: {ScriptedStep: {calledOnce: true, completions: 0}}
    Always: {ScriptedStep: {}, SceneLoader: {sceneName: next}})",
                    ", sceneLoader: Always");
  Run(1);
  // Loading a scene that is not the loader's own leaves the boot waiting at its first step.
  Scene::Current().Load("other");
  EXPECT_THAT(Take(), ElementsAre("Once"));

  // Once never completes by itself, so the test does it.
  boot.GetInChildren<BootStep>()->Complete();
  Run(1);
  EXPECT_THAT(Take(), ElementsAre("Always", "GoToMain"));
  const Ref<Node> next = FindNode("Next");

  progress.clear();
  boot.SetActive(false);
  // Starts a second boot. The calledOnce step is left out, so a single step remains and progress
  // goes straight to 1.
  boot.SetActive(true);
  Run(1);
  EXPECT_THAT(Take(), ElementsAre("Always", "GoToMain"));
  EXPECT_THAT(progress, ElementsAre(1));
  // The node from the first load is still alive, so the second boot did not load the scene again.
  EXPECT_TRUE(next);
}

TEST_F(BootLoaderTest, AForcedStepIsFollowedByItsOwnSuccessor) {
  Boot(R"(
    A: {ScriptedStep: {calledOnce: true}}
    B: {ScriptedStep: {}}
    C: {ScriptedStep: {}}
    D: {ScriptedStep: {}})");
  Step();
  // B is passed over for good: the boot goes on from C to D and does not return.
  BootLoader::Ins()->SetForceNextStep(FindNode("C")->Get<BootStep>());
  Run(1);
  EXPECT_THAT(Take(), ElementsAre("A", "C", "D", "GoToMain"));
}

TEST_F(BootLoaderTest, AStepThatNeedsTheNetworkWaitsForIt) {
  SetNetworkUp(false);
  Boot("\n  A: {ScriptedStep: {status: Working, checkInternet: true}}");
  Run(60);
  // Even after a minute offline the step has not been run, though its status was already sent.
  EXPECT_THAT(Take(), IsEmpty());
  SetNetworkUp(true);
  Run(2.2);
  EXPECT_THAT(Take(), ElementsAre("A", "GoToMain"));
  EXPECT_THAT(statuses, ElementsAre("Working", "Waiting", "Working"));
  // The step is announced again after the wait, which gives two events for a single run.
  EXPECT_THAT(tracked, ElementsAre("<boot_step> (step,1)|", "<boot_step> (step,1)|", "<boot_completed> "));
}

TEST_F(BootLoaderTest, AStepThatFailsOnlineIsTriedAgainOnATimer) {
  Boot("\n  A: {ScriptedStep: {failures: 2}}");
  Run(BootLoader::kRetrySeconds);
  // Only the first try falls within the retry time; the second failure and the success follow in
  // the next 30 seconds.
  EXPECT_THAT(Take(), ElementsAre("A"));
  Run(30);
  EXPECT_THAT(Take(), ElementsAre("A", "A", "GoToMain"));
}

TEST_F(BootLoaderTest, TheBootScreenFollowsTheMessages) {
  Node& screen = Build(R"(
    TickInterval: {}
    BootStatusNode: {statusEvent: bootStatus}
    BootProgressNode: {progressEvent: progressUpdate, progressor: Bar}
    children:
      Line: {active: false, Label: {}}
      Bar: {active: false, Progressor: {}})");
  Step();
  EventMessage::SendEvent("bootStatus", "TXT_BOOT_SIGN_IN");
  ProgressMessage::SendEvent("progressUpdate", 0.5f, "");
  Run(0.1);
  // Each further run of a little over a second adds a dot, and after three the text starts again
  // without one.
  for (const char* expected : {"Signing in", "Signing in.", "Signing in..", "Signing in...", "Signing in"}) {
    Run(1.02);
    EXPECT_EQ(screen.GetInChildren<Label>()->Text(), expected);
  }
  EXPECT_THAT(screen.GetInChildren<Progressor>()->Progress(), FloatEq(0.5f));
}

TEST_F(BootLoaderTest, ADenseScreenIsDrawnSmaller) {
  GlobalConfig::Ins()->resolutionScaling = true;
  Display::Current().dpi = 480;
  Boot(" {}");
  Run(1);
  EXPECT_EQ(*CoreHandler::ScaleFactor, 0.75f);
  // The scaled size comes first: 1080 by 1920 times 0.75 is 810 by 1440.
  EXPECT_THAT(infos, testing::Contains("810 - 1440 - 1080 - 1920"));
  EXPECT_THAT(Take(), ElementsAre("GoToMain")) << "a boot without steps just ends";
}

}  // namespace
}  // namespace korvel
