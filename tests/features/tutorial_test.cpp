/*
 * Plays small authored tutorials on a test scene with the real manager, focus, hand and dialogs,
 * and checks which steps are entered and how they close. Launch writes the tutorials, starts the
 * game, builds the scene and then subscribes to the manager, an order that later parts depend on.
 * Tests then tap controls by name and let time pass, since zooming, writing and delays take a
 * while. What happened collects in three fields: the steps entered, the tracking events sent and
 * the completions of tutorial 1.
 */
#include <fmt/ranges.h>

#include "content/definitions/action_definition.h"
#include "economy/user_tutorial.h"
#include "engine/draw/screen.h"
#include "facades/tracking/tracking_manager.h"
#include "features/classes.h"
#include "features/tutorial/overlay/ui_tutorial_focus.h"
#include "features/tutorial/overlay/ui_tutorial_instruction.h"
#include "features/tutorial/tutorial_manager.h"
#include "playerdata/core_handler.h"
#include "support/canvas.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using support::CanTap;
using support::ControlNames;
using support::Tap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Go and Late are the controls that steps 11 and 12 point at, and Late starts hidden so that a
// test can let it appear afterwards. Other belongs to no step and serves for stray clicks. Lamp
// shows whether the handlers for entering and leaving step 11 have run.
constexpr std::string_view kScene = R"yaml(
anchor: fill
children:
  Go: {extends: ui/button, size: [300, 120], UITutorialStepFocus: {button: ., tutorialStepIds: [11]}}
  Late: {extends: ui/button, active: false, position: [0, 300], UITutorialStepFocus: {button: ., tutorialStepIds: [12]}}
  Other: {extends: ui/button, position: [0, -300]}
  Trigger: {active: false, UITutorialTrigger: {tutorialId: Second, activeOnStart: true}}
  Hooks:
    TutorialHandler:
      stepHandlers: [{tutorialStep: 11, onEnter: "Lamp:Node.SetActive(true)", onExit: "Lamp:Node.SetActive(false)"}]
  Lamp: {active: false}
  Manager:
    anchor: fill
    TutorialManager: {lockTouchMask: Lock, container: Container, hand: Hand, focus: Focus, skipButton: Skip}
    children:
      Lock: {active: false, anchor: fill, Image: {}}
      Container:
        anchor: fill
        children:
          ZoomLock: {anchor: fill, Image: {hitTest: false}}
          Focus: {extends: tutorial/focus, UITutorialFocus: {lockTouchMask: ZoomLock, padding: [20, 20]}}
          Hand: {extends: tutorial/hand}
          Skip: {extends: ui/button, anchor: top, position: [0, -100]}
)yaml";

// Each test calls Launch itself, because the tutorials differ and have to be written before the
// game starts.
class TutorialTest : public support::PlayerTest {
 protected:
  // Tutorial 1 has the steps 11 (on Go), 12 (on Late) and 13, with these fields. Tutorial 2 follows it.
  void Launch(std::string_view tutorial, std::string_view first, std::string_view second = "",
              std::string_view third = "") {
    // The arguments end up inside flow maps, so they are written as "key: value" pairs and may be
    // empty. They stand beside the merged anchors and win over them, so "instruction: ''" removes
    // the shared text. Step 21 of the other tutorial sits between 11 and 12, so taking simply the
    // next step in the list would go wrong.
    Author("TutorialAsset", fmt::format(R"(
anchors:
  - &looks {{defaultDialog: tutorial/dialog, defaultInstruction: tutorial/instruction, allowSkip: true}}
  - &line {{tutorialId: 1, instruction: "Grüß dich", showOverlay: false}}
tutorials:
  - {{<<: *looks, id: 1, name: First, trackingId: first, {}}}
  - {{<<: *looks, id: 2, name: Second, dependOnTutorial: 1}}
  - {{<<: *looks, id: 3, name: Empty}}
steps:
  - {{<<: *line, id: 11, {}}}
  - {{<<: *line, id: 21, tutorialId: 2}}
  - {{<<: *line, id: 12, {}}}
  - {{<<: *line, id: 13, {}}}
)",
                                        tutorial, first, second, third));
    RegisterFeaturesClasses();
    Start(Mode::Device);
    // The scene brings the TutorialManager, so it has to be in place before Manager() is used
    // below.
    scene = support::PutOnCanvas(kScene);
    TrackingManager::onSent->Add([this](const tracking::TrackingEvent& event) {
      // The game sends other events as well. Only those of tutorials are of interest here.
      if (event.Name().starts_with("tutorial")) reported.push_back(event.Name());
    });
    CoreHandler::OnGameActionEvent->Add(
        [this](const ActionData& action) { completions += action == ActionDefinition::CompleteTutorial(1); });
    // An entry made by rewinding is stored with a minus sign, so 11, -11 means that step 11 began
    // and was then repeated.
    Manager().OnTutorialStepEnter.Add(
        [this](const TutorialStep* step) { entered.push_back(Manager().StepRewinding() ? -step->id : step->id); });
  }

  // The second that passes lets the focus finish zooming in. Until then touches are blocked and a
  // tap would do nothing.
  void Begin() {
    Manager().StartTutorial(1);
    Run(1);
  }

  void TapAndWait(std::string_view name) {
    Tap(name);
    Run(1);
  }

  // Needs the scene from Launch, as the pointer is followed without a check.
  static TutorialManager& Manager() { return *TutorialManager::Ins(); }
  static bool IsPlayed(int tutorialId) { return UserTutorial::Ins().IsTutorialPlayed(tutorialId); }
  Node& At(std::string_view path) const { return *scene->FindDescendant(path); }
  // Skip must be gone and no mask may cover the two buttons. Late is missing because it is still
  // hidden.
  void ExpectNothingInTheWay() { EXPECT_THAT(ControlNames(), UnorderedElementsAre("Go", "Other")); }

  Ref<Node> scene;
  std::vector<int> entered;  // Negative when entered again.
  std::vector<std::string> reported;
  int completions = 0;
};

TEST_F(TutorialTest, StepsCloseByClicksDialogsAndTapsAndTheNextTutorialMayThenStart) {
  Launch("", "rewind: 3", "instruction: '', dialogTitle: Hello");
  // The trigger stands for tutorial 2, which depends on tutorial 1, so it must not start anything
  // yet. It is switched off again so that it can be activated afresh at the end.
  At("Trigger").SetActive(true);
  Step(3);
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  At("Trigger").SetActive(false);

  Begin();
  EXPECT_THAT(ControlNames(), UnorderedElementsAre("Go", "Skip"));
  EXPECT_TRUE(At("Lamp").IsActive());
  // With rewind: 3 the step needs three clicks. The first two enter step 11 again, and the third
  // one closes it.
  for (int click = 0; click < 3; ++click) TapAndWait("Go");
  EXPECT_FALSE(At("Lamp").IsActive());
  TapAndWait("CloseDialogButton");
  EXPECT_TRUE(Manager().IsPlayingStep(1, 13));
  support::Tap(At("Bubble"));
  EXPECT_THAT(entered, ElementsAre(11, -11, -11, 12, 13));
  // There were five entries but only three step events, so a repeated step is not reported again.
  EXPECT_THAT(reported,
              ElementsAre("tutorial_begin", "tutorial_step", "tutorial_step", "tutorial_step", "tutorial_complete"));
  EXPECT_EQ(completions, 1);
  ExpectNothingInTheWay();

  At("Trigger").SetActive(true);
  Step(3);
  EXPECT_TRUE(Manager().IsPlaying(2));
}

TEST_F(TutorialTest, TheHoleZoomsInWhileTouchesAreBlockedAndALateControlIsFocused) {
  Launch("", "", "latelyFocus: true, latelyDelay: 0.5, skipZoomIn: true, overridePadding: true");
  // Begin would let a second pass, and the start of the zoom would be missed.
  Manager().StartTutorial(1);
  EXPECT_EQ(At("Focus").Size(), kScreenSize);
  EXPECT_FALSE(CanTap("Go"));
  Run(1);
  // The button is 300 by 120, and the padding of 20 adds 20 to each dimension.
  EXPECT_EQ(At("Focus").Size(), Vec2(320, 140));
  TapAndWait("Go");

  At("Late").SetActive(true);
  // The control is focused 0.5 seconds after it appears. At 0.3 seconds nothing but Skip can be
  // tapped yet, and at 0.6 the focus is there.
  Run(0.3);
  EXPECT_THAT(ControlNames(), ElementsAre("Skip"));
  Run(0.3);
  // The two rectangles are equal, without the usual 20, because this step overrides the padding
  // and gives none.
  EXPECT_EQ(ScreenRectOf(At("Focus")), ScreenRectOf(At("Late")));
  support::Tap(At("Bubble"));
  EXPECT_TRUE(Manager().IsPlayingStep(1, 12)) << "a tap on the written text got round the control";
  Tap("Late");
  EXPECT_TRUE(Manager().IsPlayingStep(1, 13));
}

TEST_F(TutorialTest, ATapCompletesTheWritingAndOnlyTheNextOneCloses) {
  Launch("", "");
  // Tutorial 2 depends on tutorial 1, which has not been played. A direct start does not look at
  // that; the trigger does.
  Manager().StartTutorial(2);
  const Label& text = *At("Bubble/Text").Get<Label>();
  // The text grows while it is written, and each state is collected until it is 6 bytes long. In
  // UTF-8 "Grüß" takes exactly 6, as ü and ß have two bytes each. Cutting inside such a letter
  // would give a string that is not in the expected set.
  std::set<std::string> seen;
  while (seen.insert(text.Text()), text.Text().size() < 6) Step();
  EXPECT_THAT(seen, testing::IsSubsetOf({"G", "Gr", "Grü", "Grüß", "Grüß "}));
  // The text is still being written, so this tap only completes it. The hint then shows that the
  // next tap will close the step.
  support::Tap(At("Bubble"));
  EXPECT_EQ(text.Text(), "Grüß dich");
  EXPECT_TRUE(At("Hint").IsActive());
  EXPECT_TRUE(Manager().IsPlaying(2));
  support::Tap(At("Bubble"));
  EXPECT_TRUE(IsPlayed(2));
}

TEST_F(TutorialTest, ADialogStaysHoweverTheOneBeforeItWasClosed) {
  Launch("", "dialogTitle: One", "dialogTitle: Two", "dialogTitle: Three");
  Begin();
  TapAndWait("CloseDialogButton");
  EXPECT_TRUE(Manager().IsPlayingStep(1, 12));
  // Here the dialog is closed from code, not by its button. The next dialog has to stay open
  // either way.
  Manager().CloseStep();
  Run(1);
  ASSERT_TRUE(Manager().IsPlayingStep(1, 13));
  TapAndWait("CloseDialogButton");
  EXPECT_TRUE(IsPlayed(1));
}

TEST_F(TutorialTest, AStepCanWaitForAnActionOrForTheGame) {
  Launch("", "autoNextStep: false, actionTrigger: 77", "autoNextStep: false");
  Begin();
  // The click closes step 11, but with autoNextStep: false nothing follows. Action 76 is not the
  // one it waits for, so it changes nothing either.
  TapAndWait("Go");
  CoreHandler::DoAction({76}, 1);
  EXPECT_THAT(entered, ElementsAre(11));
  // The first action 77 leads to step 12. The second must not push the tutorial past it.
  for (int time = 0; time < 2; ++time) CoreHandler::DoAction({77}, 1);
  Manager().CloseStep();
  // Tutorial 2 is not the one being played, so asking for its next step is ignored.
  Manager().ProcessNextStep(2);
  EXPECT_THAT(entered, ElementsAre(11, 12));
  // The first call enters step 13. It is still open at the second call, which must not skip it.
  for (int time = 0; time < 2; ++time) Manager().ProcessNextStep(1);
  EXPECT_THAT(entered, ElementsAre(11, 12, 13));
}

TEST_F(TutorialTest, ATimerClosesOnlyItsOwnStep) {
  // Step 12 is tried as an instruction, as the shared dialog and as a dialog of its own, because
  // each may close in a different way.
  for (const std::string kind : {"", ", dialogTitle: Hello", ", dialogTitle: Hello, customDialog: tutorial/dialog"}) {
    for (const bool early : {true, false}) {
      // Launch writes the content and builds the scene anew, so each combination needs a fresh
      // game.
      Restart();
      Launch("", "", "autoCloseStep: true, closeAfterSeconds: 3" + kind, "dialogTitle: Bye");
      Begin();
      TapAndWait("Go");
      // When closed early, step 12 ends after about one second while its timer has two more to go.
      // The five seconds below run past that moment, and the old timer must not close step 13.
      // Otherwise the timer itself has to close step 12. One tap on the bubble is enough, as the
      // text has been written out by then.
      if (early) kind.empty() ? support::Tap(At("Bubble")) : Tap("CloseDialogButton");
      Run(5);
      EXPECT_TRUE(Manager().IsPlayingStep(1, 13)) << kind << early;
      // The scene gives the container four children, and the tutorial adds two. More than six
      // would mean that a closed dialog was left behind.
      EXPECT_EQ(At("Container").ChildCount(), 6);
    }
  }
}

TEST_F(TutorialTest, AResettingSkipLeavesItToResumeAtItsSavedStep) {
  Launch("resetOnSkip: true", "", "saveStep: true, dialogTitle: Hello");
  Begin();
  TapAndWait("Go");
  TapAndWait("Skip");
  // The skip came in the middle of step 12 and has to clear the focus, the mask and the dialog at
  // once.
  ExpectNothingInTheWay();
  EXPECT_FALSE(IsPlayed(1));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(reported.back(), "tutorial_skip");

  reported.clear();
  Manager().AllowSendTracking = false;
  // The tutorial resumes at step 12, where it was saved, so 12 appears twice in the list and 11
  // only once.
  Begin();
  TapAndWait("CloseDialogButton");
  EXPECT_THAT(entered, ElementsAre(11, 12, 12, 13));
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(TutorialTest, ASkipDuringADelayLeavesNothingBehind) {
  Launch("", "delayStart: 2");
  // Step 11 starts after two seconds and Begin lets one pass, so the skip falls into the wait.
  Begin();
  EXPECT_THAT(ControlNames(), ElementsAre("Skip"));
  Tap("Skip");
  ExpectNothingInTheWay();
  // The time of the delayed start passes here. The step must not appear after all.
  Run(3);
  ExpectNothingInTheWay();
  EXPECT_THAT(entered, IsEmpty());
  // Without resetOnSkip a skipped tutorial counts as played and completed.
  EXPECT_TRUE(IsPlayed(1));
  EXPECT_EQ(completions, 1);
}

TEST_F(TutorialTest, AStrayClickFinishesANonForcingTutorialButNotTheNextOne) {
  Launch("nonForce: true", "");
  Begin();
  TapAndWait("Go");
  EXPECT_TRUE(Manager().IsPlayingStep(1, 12));
  // Other is not the control of the step. In a tutorial that does not force the player, such a
  // click ends it and counts it as played.
  Tap("Other");
  EXPECT_TRUE(IsPlayed(1));

  Begin();
  // Tutorial 1 is ended from code while it still listens for stray clicks. Had it gone on
  // listening, the click below would finish tutorial 2, which does not allow that.
  Manager().EndTutorial(false);
  Manager().StartTutorial(2);
  Tap("Other");
  EXPECT_TRUE(Manager().IsPlaying(2));
}

TEST_F(TutorialTest, WhatCannotBeDoneIsRefusedAndLeavesTheRunAlone) {
  Launch("", "");
  Begin();
  // Starting tutorial 1 again is ignored without an error. The others are refused for three
  // reasons: another one is running, it has no steps, or it does not exist.
  for (const int tutorialId : {1, 2, 3, 4}) Manager().StartTutorial(tutorialId);
  // A running tutorial cannot be dropped, which is the fourth error. Dropping tutorial 2, which is
  // not running, marks it as played.
  Manager().DropTutorial(1);
  Manager().DropTutorial(2);
  EXPECT_THAT(TakeErrors(), ElementsAre("Tutorial First is running. Can not start tutorial Second",
                                        HasSubstr("no steps"), HasSubstr("not defined"), HasSubstr("Can not drop")));
  EXPECT_TRUE(IsPlayed(2));
  Tap("Go");
  EXPECT_THAT(entered, ElementsAre(11, 12));
}

TEST_F(TutorialTest, TheHandRepeatsItsDrag) {
  Launch("", "");
  Begin();
  Manager().PlayHandDrag({200, 500}, {800, 500}, 1, false);
  // The hand goes from 200 to 800 in one second and then jumps back. The second cycle shows that
  // it repeats, and the short limit of 0.2 seconds rules out a slow way back.
  for (int cycle = 0; cycle < 2; ++cycle) {
    EXPECT_TRUE(RunUntil([&] { return At("Hand").Position().x > 750; }, 2));
    EXPECT_TRUE(RunUntil([&] { return At("Hand").Position().x == 200; }, 0.2));
  }
}

}  // namespace
}  // namespace korvel
