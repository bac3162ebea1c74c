#pragma once

#include "core/singleton_asset.h"
#include "features/tutorial/tutorial_step.h"

namespace korvel {

class ContentCheck;

struct TutorialDetail : BaseData {
  using BaseData::BaseData;

  bool allowSkip = false;
  bool resetOnSkip = false;  // Skipping leaves it unplayed.
  bool nonForce = false;     // Nothing is masked, and a click on any other button finishes it.
  int dependOnTutorial = kNoId;
  Template defaultDialog;
  Template defaultInstruction;
  std::string trackingId;
  bool drawTable = false;

  FIELDS(TutorialDetail, (BaseData), allowSkip, resetOnSkip, nonForce, dependOnTutorial, defaultDialog,
         defaultInstruction, trackingId, drawTable)
};

class TutorialAsset : public SingletonAsset<TutorialAsset> {
 public:
  std::shared_ptr<TutorialDetail> FindTutorial(int tutorialId) const { return FirstWithId(tutorials, tutorialId); }
  // In the order of playing.
  SharedList<TutorialStep> FindSteps(int tutorialId) const;
  std::shared_ptr<TutorialStep> FindStep(int stepId) const { return FirstWithId(steps, stepId); }
  // The tutorial that follows this one.
  std::shared_ptr<TutorialDetail> FindTutorialDependOn(int tutorialId) const;

  static void CheckContent(ContentCheck& check);

  SharedList<TutorialDetail> tutorials;
  SharedList<TutorialStep> steps;

  FIELDS(TutorialAsset, (SingletonAsset), tutorials, steps)
};

}  // namespace korvel
