/*
 * Plays one tutorial at a time as a queue of steps. StartTutorial checks the content and builds
 * the widgets, PlayNextStep takes the front step, and PlayStep waits out its delay before it shows
 * a dialog or an instruction. DoNext counts clicks on the focused button, and CloseStep moves on,
 * waits for a game action or ends the tutorial. ClearStep resets what a step has set up and comes
 * before every change of step. Listeners may change the tutorial while they are called, so the
 * code looks at its state again afterwards.
 */
#include "features/tutorial/tutorial_manager.h"

#include "content/definitions/action_definition.h"
#include "economy/user_tutorial.h"
#include "engine/draw/screen.h"
#include "engine/tween/tweens.h"
#include "facades/tracking/tracking_manager.h"
#include "features/tutorial/overlay/ui_tutorial_dialog.h"
#include "features/tutorial/overlay/ui_tutorial_focus.h"
#include "features/tutorial/overlay/ui_tutorial_hand.h"
#include "features/tutorial/overlay/ui_tutorial_instruction.h"
#include "features/tutorial/ui_tutorial_step_focus.h"
#include "playerdata/core_handler.h"

namespace korvel {
namespace {

// Why the tutorial cannot be played; empty if it can.
std::string_view FaultOf(const TutorialDetail* tutorial, const SharedList<TutorialStep>& steps) {
  if (!tutorial) return "it is not defined";
  if (steps.empty()) return "it has no steps";
  const auto lacksDialog = [](const auto& step) { return step->IsDialog() && !step->customDialog; };
  // A missing default dialog matters only if some dialog step has none of its own.
  if (!tutorial->defaultDialog && std::ranges::any_of(steps, lacksDialog)) return "a step has no dialog template";
  return {};
}

void CutToSavedStep(SharedList<TutorialStep>& steps, int tutorialId) {
  const auto saved = FirstWithId(steps, UserTutorial::Ins().GetCurrentStep(tutorialId));
  // The saved step becomes the first: of steps 1 to 5 with 3 saved, 3, 4 and 5 remain. If none is
  // saved, or it is not in the list, all are played.
  if (saved) steps.erase(steps.begin(), std::ranges::find(steps, saved));
}

}  // namespace

void TutorialManager::OnAttached() {
  SingletonComponent::OnAttached();
  // One that was made on demand, for a scene without the overlay, only takes registrations.
  if (!container) return;
  container->SetActive(false);
  skipButton->onClick.Add(this, &TutorialManager::SkipTutorial);
}

bool TutorialManager::IsPlayingStep(TutorialId id, TutorialStepId stepId) const {
  // This stays true after the step has closed, until the next one starts or the tutorial ends.
  return currentStep && currentStep->tutorialId == id && currentStep->id == stepId;
}

void TutorialManager::StartTutorial(int tutorialId) {
  // Starting the running tutorial again is harmless and silent; starting another one meanwhile is
  // an error below.
  if (IsPlaying(tutorialId)) return;
  const auto requested = TutorialAsset::Ins()->FindTutorial(tutorialId);
  SharedList<TutorialStep> steps = TutorialAsset::Ins()->FindSteps(tutorialId);
  if (const std::string_view fault = FaultOf(requested.get(), steps); !fault.empty()) {
    return LogError("Can not start tutorial {}: {}", tutorialId, fault);
  }
  if (tutorial) return LogError("Tutorial {} is running. Can not start tutorial {}", tutorial->name, requested->name);

  tutorial = requested;
  tutorialSteps = std::move(steps);
  CutToSavedStep(tutorialSteps, tutorialId);
  // The count is of steps in this run, so a tutorial resumed at its third step reports that one as
  // 1.
  stepCount = 0;
  CreateWidgets();
  skipButton->GetNode().SetActive(tutorial->allowSkip);
  container->SetActive(true);
  focus->NonForce = tutorial->nonForce;
  ClearStep();
  if (tutorial->nonForce) ListenToAllButtons();
  OnTutorialStart(requested.get());
  // A listener of the start may already have ended the tutorial, so this reads the local pointer
  // and not the member.
  if (AllowSendTracking) TrackingManager::OnTutorialBegin(requested->trackingId);
  // For the same reason this goes through the check that the tutorial is still playing.
  ProcessNextStep(tutorialId);
}

void TutorialManager::CreateWidgets() {
  // Widgets of the previous tutorial go first. If a template is missing, the pointer stays null,
  // and later uses have to allow for that.
  if (dialog) std::exchange(dialog, nullptr)->GetNode().Destroy();
  if (instruction) std::exchange(instruction, nullptr)->GetNode().Destroy();
  if (tutorial->defaultDialog) {
    dialog = CreateDialog(tutorial->defaultDialog);
  } else {
    LogError("Tutorial {} isn't set default dialog", tutorial->name);
  }
  if (tutorial->defaultInstruction) {
    instruction = tutorial->defaultInstruction.Instantiate<UITutorialInstruction>(container);
    instruction->Hide();
    instruction->OnWritingEnded.Add(this, &TutorialManager::LeaveTapsToFocusedButton);
    instruction->OnClicked.Add(this, &TutorialManager::CloseStep);
  } else {
    LogError("Tutorial {} isn't set default instruction", tutorial->name);
  }
  skipButton->GetNode().SetAsLastSibling();
}

UITutorialDialog& TutorialManager::CreateDialog(const Template& look) {
  auto& created = look.Instantiate<UITutorialDialog>(container);
  created.GetNode().SetActive(false);
  // The new dialog joins the container after the skip button, which moves back to the end to stay
  // on top.
  skipButton->GetNode().SetAsLastSibling();
  return created;
}

// The early click comes before DoNext, which forgets the focused button.
void TutorialManager::ListenToAllButtons() {
  // The buttons are collected once, so one that is made later does not end the tutorial.
  for (const Ref<Button>& button : FindAllInScene<Button>()) {
    if (button == skipButton) continue;
    watchedButtons.push_back({button, button->onEarlyClick.Add(this, [this, button] { OnButtonClicked(*button); })});
  }
}

void TutorialManager::EventButtonClicked::RemoveEvent() const {
  if (button) button->onEarlyClick.Remove(OnClicked);
}

void TutorialManager::OnButtonClicked(const Button& button) {
  // A click on the focused button belongs to the step and goes on to DoNext.
  if (focusedButton != &button) EndTutorial(false);
}

void TutorialManager::ProcessNextStep(int tutorialId) {
  if (IsPlaying(tutorialId) && !tutorialSteps.empty()) PlayNextStep();
}

void TutorialManager::PlayNextStep() {
  ClearStep();
  // The shared pointer keeps the step alive once it has left the queue.
  currentStep = tutorialSteps.front();
  tutorialSteps.erase(tutorialSteps.begin());
  // If the next step has a text too, the widget stays up and only its text changes.
  if (currentStep->instruction.empty()) HideInstruction();
  stepRewinding = false;
  rewind = currentStep->rewind;
  ++stepCount;
  // It is saved on entering, so a tutorial broken off here resumes with this same step.
  if (currentStep->saveStep) UserTutorial::Ins().SetCurrentStep(tutorial->id, currentStep->id);
  PlayStep();
}

Routine TutorialManager::PlayStep() {
  stepState = StepState::Delayed;
  if (currentStep->delayStart > 0) {
    lockTouchMask->SetActive(true);
    // If the step is closed during the wait, ClearStep stops the routine and takes the mask down
    // in its place.
    co_await Seconds(currentStep->delayStart);
    lockTouchMask->SetActive(false);
  }
  // The state changes before the announcement, so that a listener can already call DoNext.
  stepState = StepState::Shown;
  currentStep->IsDialog() ? ShowDialog() : ShowInstruction();
  AnnounceStep(OnTutorialStepEnter, &TutorialStepHandler::onEnter);
}

void TutorialManager::ShowDialog() {
  // FaultOf has made sure that a step without its own dialog has the default one.
  shownDialog = dialog;
  if (currentStep->customDialog) {
    shownDialog = CreateDialog(currentStep->customDialog);
    // The lambda holds its own reference, since ClearStep empties shownDialog. It is not tied to
    // the manager, so it also outlasts the removal of the manager's listeners.
    shownDialog->OnHide.Add([copy = shownDialog] { copy->GetNode().Destroy(); });
  }
  shownDialog->OnHide.Add(this, &TutorialManager::CloseStep);
  shownDialog->Show(currentStep->dialogTitle, currentStep->dialogContent);
  if (currentStep->autoCloseStep) shownDialog->HideAfter(currentStep->closeAfterSeconds);
}

void TutorialManager::ShowInstruction() {
  const TutorialStep& step = *currentStep;
  if (instruction && !step.instruction.empty()) instruction->Show(step.instruction, step.showOverlay);
  // The first registered focus that serves the step wins. The closing timer runs only when there
  // is none, as a focused step waits for its button.
  const auto target =
      std::ranges::find_if(stepFocuses, [&](const auto& each) { return each && each->Serves(step.id); });
  if (target != stepFocuses.end()) {
    SetFocus(**target);
  } else if (step.autoCloseStep) {
    autoClose = tween::After(this, step.closeAfterSeconds, [this] { CloseStep(); }).InRealTime();
  }
}

// On copies: a listener may end the tutorial, or switch handlers on and off.
void TutorialManager::AnnounceStep(const Event<const TutorialStep*>& event,
                                   SceneEvent<const TutorialStep*> TutorialStepHandler::* hook) {
  const auto step = currentStep;
  event(step.get());
  for (const auto& handler : SharedList<TutorialStepHandler>(stepHandlers)) {
    if (handler->tutorialStep == step->id) ((*handler).*hook)(step.get());
  }
}

void TutorialManager::DoNext() {
  if (stepState != StepState::Shown) return;
  // With a rewind of 3, two clicks announce the step again and the third closes it; with 0 or 1
  // the first click does.
  if (--rewind <= 0) return CloseStep();
  stepRewinding = true;
  AnnounceStep(OnTutorialStepEnter, &TutorialStepHandler::onEnter);
}

void TutorialManager::CloseStep() {
  if (stepState == StepState::Closed) return;
  const auto closed = currentStep;
  // The state is now Closed, so a listener that calls CloseStep again gets nowhere.
  ClearStep();
  AnnounceStep(OnTutorialStepExit, &TutorialStepHandler::onExit);
  // A listener has ended the tutorial or started another step, and the rest would act on the wrong
  // one or on null.
  if (currentStep != closed) return;
  if (AllowSendTracking) TrackingManager::OnTutorialStepCompleted(tutorial->trackingId, stepCount);

  if (tutorialSteps.empty()) {
    if (AllowSendTracking) TrackingManager::OnTutorialCompleted(tutorial->trackingId);
    return EndTutorial(false);
  }
  if (closed->autoNextStep) return PlayNextStep();
  HideInstruction();
  // Without an action to wait for, the tutorial rests here until ProcessNextStep is called. The
  // last step never gets this far.
  if (closed->actionTrigger != kNoId) CoreHandler::OnGameActionEvent->Add(this, &TutorialManager::OnGameAction);
}

void TutorialManager::OnGameAction(const ActionData& action) {
  // The queue cannot be empty here, as CloseStep listens only while steps remain, and PlayNextStep
  // stops the listening through ClearStep.
  if (currentStep && action.id == currentStep->actionTrigger) PlayNextStep();
}

void TutorialManager::ClearStep() {
  stepState = StepState::Closed;
  // This ends a delayed start or a late focus, either of which may have left the mask up; it is
  // lowered below.
  StopAllRoutines();
  autoClose.Kill();
  CoreHandler::OnGameActionEvent->RemoveAllOf(this);
  lockTouchMask->SetActive(false);
  focus->Hide();
  hand->Hide();
  SetFocusedButton(nullptr);
  if (const auto shown = std::exchange(shownDialog, nullptr)) {
    // The listener goes before the dialog is hidden: with a closing animation, OnHide comes later
    // and would close the step that follows.
    shown->OnHide.RemoveAllOf(this);
    shown->Hide();
  }
}

void TutorialManager::HideInstruction() {
  if (instruction) instruction->Hide();
}

void TutorialManager::SkipTutorial() {
  // This is sent first because ending the tutorial clears the pointer and its tracking id.
  if (tutorial && AllowSendTracking) TrackingManager::OnTutorialSkipped(tutorial->trackingId, stepCount);
  EndTutorial(true);
}

void TutorialManager::EndTutorial(bool bySkip) {
  if (!tutorial) return;
  ClearStep();
  HideInstruction();
  skipButton->GetNode().SetActive(false);
  for (const EventButtonClicked& watched : std::exchange(watchedButtons, {})) watched.RemoveEvent();

  const auto ended = tutorial;
  // Only a skip with resetOnSkip counts as unplayed: then no end is announced or stored, and no
  // action is done.
  const bool played = !(bySkip && ended->resetOnSkip);
  if (played) {
    OnTutorialEnd(ended.get());
    UserTutorial::Ins().OnTutorialEnd(ended->id);
  }
  tutorial = nullptr;
  currentStep = nullptr;
  // The action comes after the fields are cleared, so that whatever it sets off can start another
  // tutorial.
  if (played) CoreHandler::DoAction(ActionDefinition::CompleteTutorial(ended->id), 1);
}

void TutorialManager::DropTutorial(int tutorialId) {
  if (IsPlaying(tutorialId)) return LogError("Can not drop Tutorial while tutorial have been playing!");
  // This records the end of a tutorial without playing it or announcing anything.
  UserTutorial::Ins().OnTutorialEnd(tutorialId);
}

void TutorialManager::RegisterHandlers(const SharedList<TutorialStepHandler>& handlers) {
  stepHandlers.insert(stepHandlers.end(), handlers.begin(), handlers.end());
}

void TutorialManager::UnregisterHandlers(const SharedList<TutorialStepHandler>& handlers) {
  // One entry is removed for each handler, so a handler registered twice is still heard once.
  for (const auto& handler : handlers) RemoveFirst(stepHandlers, handler);
}

// A step that is still in its delay finds the focus by itself.
void TutorialManager::RegisterStepFocus(UITutorialStepFocus& stepFocus) {
  stepFocuses.emplace_back(stepFocus);
  // This is for a focus that appears after its step was shown, and only if the step allows it.
  if (stepState == StepState::Shown && currentStep->latelyFocus && stepFocus.Serves(currentStep->id)) {
    FocusLately(stepFocus);
  }
}

void TutorialManager::UnregisterStepFocus(UITutorialStepFocus& stepFocus) { RemoveFirst(stepFocuses, stepFocus); }

Routine TutorialManager::FocusLately(Ref<UITutorialStepFocus> stepFocus) {
  lockTouchMask->SetActive(true);
  co_await Seconds(currentStep->latelyDelay);
  lockTouchMask->SetActive(false);
  // The focus may have gone or been disabled during the wait. A closed step needs no test, since
  // ClearStep stops this routine.
  if (stepFocus && stepFocus->IsActiveAndEnabled()) SetFocus(*stepFocus);
}

void TutorialManager::SetFocus(const UITutorialStepFocus& stepFocus) {
  SetFocusedButton(stepFocus.button);
  AimAt(stepFocus.GetNode(), stepFocus.size);
}

void TutorialManager::FocusToTarget(Node& target) {
  // A target without a button is framed all the same, but a click on it does not count for the
  // step.
  SetFocusedButton(target.Get<Button>());
  AimAt(target, {});
}

void TutorialManager::AimAt(const Node& target, Vec2 sizeOfPoint) {
  // A node with an empty rectangle serves as a point, and the hole takes the size given with it.
  if (target.LocalRect().IsEmpty()) return FocusToPosition(LocalToScreen(target, {}), sizeOfPoint);
  focus->SetStepConfig(currentStep.get());
  focus->FocusToTarget(target);
  if (currentStep && currentStep->showHandFocus) hand->Show(target);
}

void TutorialManager::FocusToPosition(Vec2 point, Vec2 size) {
  // The point is given in screen coordinates, while the hole and the hand are placed in the
  // container's.
  const Vec2 local = ScreenToLocal(*container, point);
  focus->SetStepConfig(currentStep.get());
  focus->FocusToPosition(local, size);
  if (currentStep && currentStep->showHandFocus) hand->Show(local);
}

void TutorialManager::SetFocusedButton(Ref<Button> button) {
  // The old button lets go first, so one button at most drives DoNext, and focusing the same one
  // twice does not count its clicks double.
  if (focusedButton) focusedButton->onClick.Remove(this, &TutorialManager::DoNext);
  focusedButton = button;
  if (!button) return;
  button->onClick.Add(this, &TutorialManager::DoNext);
  LeaveTapsToFocusedButton();
}

void TutorialManager::LeaveTapsToFocusedButton() {
  // While the text is being written, the instruction keeps the taps that complete it. Both the
  // focus and the end of writing call this, so the later of the two lets taps through to the
  // button.
  if (focusedButton && instruction && !instruction->Writing()) instruction->EnableClick(false);
}

void TutorialManager::PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch) {
  // The instruction ignores taps from here on, until Show turns them on again.
  if (!allowTouch && instruction) instruction->EnableClick(false);
  hand->PlayDrag(ScreenToLocal(*container, from), ScreenToLocal(*container, to), duration);
}

void TutorialManager::ShowInstructionTapToContinue(bool show) {
  if (instruction) instruction->ShowContinueText(show);
}

}  // namespace korvel
