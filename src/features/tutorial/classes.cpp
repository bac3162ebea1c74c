/*
 * Registers the tutorial's asset, components and overlay widgets under string names, and adds the
 * asset's content rule. Some classes also get named operations, each tied to a method.
 */
#include "features/tutorial/classes.h"

#include "content/check/content_check.h"
#include "features/tutorial/overlay/cut_out_shade.h"
#include "features/tutorial/overlay/ui_tutorial_dialog.h"
#include "features/tutorial/overlay/ui_tutorial_focus.h"
#include "features/tutorial/overlay/ui_tutorial_hand.h"
#include "features/tutorial/overlay/ui_tutorial_instruction.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/tutorial/ui_tutorial_step_focus.h"
#include "features/tutorial/ui_tutorial_trigger.h"

namespace korvel {

// The names are plain strings beside the method pointers, so renaming a method in C++ does not
// change the name that it is registered by. Change the two separately.
void RegisterTutorialClasses() {
  RegisterClass<TutorialAsset>("TutorialAsset");
  // The check is a static function that fetches the asset itself, so no instance is passed here.
  ContentCheck::AddRule(&TutorialAsset::CheckContent);

  RegisterClass<TutorialManager>("TutorialManager")
      .Operation("StartTutorial", &TutorialManager::StartTutorial)
      .Operation("ProcessNextStep", &TutorialManager::ProcessNextStep)
      .Operation("CloseStep", &TutorialManager::CloseStep)
      .Operation("DoNext", &TutorialManager::DoNext)
      .Operation("SkipTutorial", &TutorialManager::SkipTutorial)
      .Operation("EndTutorial", &TutorialManager::EndTutorial)
      .Operation("DropTutorial", &TutorialManager::DropTutorial)
      .Operation("ShowInstructionTapToContinue", &TutorialManager::ShowInstructionTapToContinue);
  RegisterClass<TutorialHandler>("TutorialHandler");
  // Its one operation is an update; the step's own flow is driven by the manager's operations
  // above.
  RegisterClass<UITutorialTrigger>("UITutorialTrigger").Operation("TriggerUpdate", &UITutorialTrigger::TriggerUpdate);
  RegisterClass<UITutorialStepFocus>("UITutorialStepFocus");

  RegisterClass<CutOutShade>("CutOutShade");
  RegisterClass<UITutorialFocus>("UITutorialFocus");
  // OnDragStart has to be reachable by name because the drag animation calls it.
  RegisterClass<UITutorialHand>("UITutorialHand").Operation("OnDragStart", &UITutorialHand::OnDragStart);
  // Hide starts the closing and CloseAnimationDone finishes it, so a template with a closing
  // animation needs both.
  RegisterClass<UITutorialDialog>("UITutorialDialog")
      .Operation("Hide", &UITutorialDialog::Hide)
      .Operation("CloseAnimationDone", &UITutorialDialog::CloseAnimationDone);
  RegisterClass<UITutorialInstruction>("UITutorialInstruction").Operation("Hide", &UITutorialInstruction::Hide);
}

}  // namespace korvel
