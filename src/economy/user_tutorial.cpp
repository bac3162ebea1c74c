/*
 * Records finished tutorials and saved steps, and mirrors the finished list to the remote document
 * unless localOnly is set. A completion gets there through the event that OnLoad subscribes to,
 * whereas a reset writes directly.
 */
#include "economy/user_tutorial.h"

#include "core/collections/list_ext.h"

namespace korvel {

bool UserTutorial::IsTutorialPlayed(int tutorialId) const { return ListExt::Contains(tutorialPlayeds, tutorialId); }

void UserTutorial::OnTutorialEnd(int tutorialId) {
  // Listeners hear of a completion once; only after the id has been removed can it be raised
  // again.
  if (IsTutorialPlayed(tutorialId)) return;
  tutorialPlayeds.push_back(tutorialId);
  dirty = true;
  OnTutorialCompleted(tutorialId);
}

void UserTutorial::ResetTutorial(int tutorialId) {
  std::erase(tutorialPlayeds, tutorialId);
  UpdateRemoteData();
  dirty = true;
}

int UserTutorial::GetCurrentStep(int tutorialId) const {
  return playingSteps.contains(tutorialId) ? playingSteps.at(tutorialId) : kNoId;
}

void UserTutorial::SetCurrentStep(int tutorialId, int stepId) {
  playingSteps[tutorialId] = stepId;
  dirty = true;
}

void UserTutorial::OnLoad() { OnTutorialCompleted.Add(this, &UserTutorial::HandleTutorialCompleted); }

void UserTutorial::OnRemoteDataSync(UserDocument& document) {
  // A document without a list receives the local one. With localOnly set, neither list overwrites
  // the other.
  if (!document.TutorialPlayeds) return UpdateRemoteData();
  if (!localOnly) tutorialPlayeds = *document.TutorialPlayeds;
}

void UserTutorial::UpdateRemoteData() const {
  UserDocument* document = LoadedRemoteData();
  if (!document || localOnly) return;
  document->TutorialPlayeds = tutorialPlayeds;
  document->AddRequest("TutorialPlayeds", tutorialPlayeds);
}

}  // namespace korvel
