#pragma once

#include "content/action_data.h"
#include "core/singleton_component.h"
#include "engine/tween/tween.h"
#include "features/tutorial/tutorial_asset.h"
#include "features/tutorial/tutorial_handler.h"

namespace engine {
class Button;
}

namespace korvel {

class UITutorialDialog;
class UITutorialFocus;
class UITutorialHand;
class UITutorialInstruction;
class UITutorialStepFocus;

// Plays one tutorial at a time, from its saved step on. Triggers and bindings start tutorials; code does not.
class TutorialManager : public SingletonComponent<TutorialManager> {
 public:
  // Refused, with an error, while another one runs.
  void StartTutorial(int tutorialId);
  // Goes on after a step without `autoNextStep`.
  void ProcessNextStep(int tutorialId);
  void CloseStep();
  // One click of the focused control.
  void DoNext();
  void SkipTutorial();
  void EndTutorial(bool bySkip);
  // Records a tutorial that is not running as played, so that it never starts.
  void DropTutorial(int tutorialId);

  bool IsTutorialPlaying() const { return tutorial != nullptr; }
  bool NonForceTutorial() const { return tutorial && tutorial->nonForce; }
  bool IsPlaying(TutorialId id) const { return tutorial && tutorial->id == id; }
  bool IsPlayingStep(TutorialId id, TutorialStepId stepId) const;
  // Whether the step is being entered again, after a click that was not its last.
  bool StepRewinding() const { return stepRewinding; }

  // For step handlers that aim the overlay themselves. Points are on the screen.
  void FocusToTarget(Node& target);
  void FocusToPosition(Vec2 point, Vec2 size);
  void PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch);
  void ShowInstructionTapToContinue(bool show);

  void RegisterHandlers(const SharedList<TutorialStepHandler>& handlers);
  void UnregisterHandlers(const SharedList<TutorialStepHandler>& handlers);
  void RegisterStepFocus(UITutorialStepFocus& stepFocus);
  void UnregisterStepFocus(UITutorialStepFocus& stepFocus);

  void OnAttached() override;

  bool AllowSendTracking = true;
  SceneEvent<const TutorialDetail*> OnTutorialStart;
  // Not after a skip that leaves the tutorial unplayed.
  SceneEvent<const TutorialDetail*> OnTutorialEnd;
  Event<const TutorialStep*> OnTutorialStepEnter;
  Event<const TutorialStep*> OnTutorialStepExit;

 private:
  enum class StepState { Delayed, Shown, Closed };

  // A non-forcing tutorial's listener on one button of the scene.
  struct EventButtonClicked {
    void RemoveEvent() const;

    Ref<Button> button;
    Handler<> OnClicked;
  };

  void CreateWidgets();
  UITutorialDialog& CreateDialog(const Template& look);
  void ListenToAllButtons();
  void OnButtonClicked(const Button& button);

  void PlayNextStep();
  Routine PlayStep();
  void ShowDialog();
  void ShowInstruction();
  void AnnounceStep(const Event<const TutorialStep*>& event,
                    SceneEvent<const TutorialStep*> TutorialStepHandler::* hook);
  void OnGameAction(const ActionData& action);
  // Takes away all that the current step shows, but for the instruction, and all that it waits for.
  void ClearStep();
  void HideInstruction();

  Routine FocusLately(Ref<UITutorialStepFocus> stepFocus);
  void SetFocus(const UITutorialStepFocus& stepFocus);
  void AimAt(const Node& target, Vec2 sizeOfPoint);
  void SetFocusedButton(Ref<Button> button);
  void LeaveTapsToFocusedButton();

  Ref<Node> lockTouchMask;
  Ref<Node> container;
  Ref<UITutorialHand> hand;
  Ref<UITutorialFocus> focus;
  Ref<Button> skipButton;

  Ref<UITutorialInstruction> instruction;
  Ref<UITutorialDialog> dialog;
  Ref<UITutorialDialog> shownDialog;  // `dialog`, or the step's own.
  Ref<Button> focusedButton;
  std::vector<EventButtonClicked> watchedButtons;

  std::shared_ptr<TutorialDetail> tutorial;
  SharedList<TutorialStep> tutorialSteps;  // Still to play.
  std::shared_ptr<TutorialStep> currentStep;
  StepState stepState = StepState::Closed;
  Tween autoClose;
  int rewind = 0;
  bool stepRewinding = false;
  int stepCount = 0;

  SharedList<TutorialStepHandler> stepHandlers;
  std::vector<Ref<UITutorialStepFocus>> stepFocuses;

  FIELDS(TutorialManager, (SingletonComponent), lockTouchMask, container, hand, focus, skipButton, OnTutorialStart,
         OnTutorialEnd)
};

}  // namespace korvel
