/*
 * Looks up tutorials and their steps, and checks that the content refers only to what exists. The
 * lookups by id return the first match, which the check uses to find duplicates.
 */
#include "features/tutorial/tutorial_asset.h"

#include "content/check/content_check.h"
#include "engine/text/localization.h"

namespace korvel {

SharedList<TutorialStep> TutorialAsset::FindSteps(int tutorialId) const {
  // The list is copied and then thinned out, so the asset keeps all its steps while the step
  // objects are shared.
  SharedList<TutorialStep> found = steps;
  std::erase_if(found, [tutorialId](const auto& step) { return step->tutorialId != tutorialId; });
  return found;
}

std::shared_ptr<TutorialDetail> TutorialAsset::FindTutorialDependOn(int tutorialId) const {
  // If several tutorials depend on the same one, the first in the list is returned.
  return FirstWith(tutorials, &TutorialDetail::dependOnTutorial, tutorialId);
}

void TutorialAsset::CheckContent(ContentCheck& check) {
  const Ref<TutorialAsset> asset = Ins();
  const Place file = check.At("TutorialAsset");
  file["tutorials"].Each(asset->tutorials, [&](const Place& at, const TutorialDetail& tutorial) {
    const int before = tutorial.dependOnTutorial;
    // Of two tutorials with one id, the lookup finds the first, so the second is the one reported.
    at["id"].Expect(asset->FindTutorial(tutorial.id).get() == &tutorial, "another tutorial has the id {}", tutorial.id);
    at.Expect(!asset->FindSteps(tutorial.id).empty(), "it has no steps");
    at.Expect(tutorial.defaultDialog && tutorial.defaultInstruction, "it needs a dialog and an instruction template");
    at["dependOnTutorial"].Expect(before == kNoId || asset->FindTutorial(before), "there is no tutorial {}", before);
  });
  file["steps"].Each(asset->steps, [&](const Place& at, const TutorialStep& step) {
    at["id"].Expect(asset->FindStep(step.id).get() == &step, "another step has the id {}", step.id);
    at["tutorialId"].Expect(asset->FindTutorial(step.tutorialId) != nullptr, "there is no tutorial {}",
                            step.tutorialId);
    // Only a text that starts with TXT_ is held to be a term; any other passes as plain text.
    at["instruction"].Expect(!step.instruction.starts_with("TXT_") || Localization::HasTerm(step.instruction),
                             "there is no term {}", step.instruction);
  });
}

}  // namespace korvel
