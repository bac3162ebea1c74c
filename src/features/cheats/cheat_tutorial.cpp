/*
 * Lists the tutorials in a dropdown and resets the chosen one on a click. Options are added in the
 * order of the asset's list, so the selected index also serves as the index into that list.
 */
#include "features/cheats/cheat_tutorial.h"

#include "economy/user_tutorial.h"
#include "features/tutorial/tutorial_asset.h"

namespace korvel {

void CheatTutorial::OnAttached() {
  CheatButton::OnAttached();
  replayButton->onClick.Add(this, &CheatTutorial::OnReplayClick);
}

void CheatTutorial::OnEnabled() {
  // Without this, each enabling would append the names again.
  dropdown->ClearOptions();
  for (const auto& tutorial : TutorialAsset::Ins()->tutorials) dropdown->AddOption(tutorial->name);
}

void CheatTutorial::OnReplayClick() {
  const auto& tutorials = TutorialAsset::Ins()->tutorials;
  const int index = dropdown->SelectedIndex();
  if (0 <= index && index < std::ssize(tutorials)) UserTutorial::Ins().ResetTutorial(tutorials[index]->id);
}

}  // namespace korvel
