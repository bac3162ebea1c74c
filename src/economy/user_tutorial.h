#pragma once

#include "economy/common/cloud_record.h"

namespace korvel {

// Which tutorials the player has finished, and the last saved step of each. The steps stay on the device.
class UserTutorial : public CloudRecord {
 public:
  static UserTutorial& Ins() { return LocalData::Get<UserTutorial>(); }

  bool IsTutorialPlayed(int tutorialId) const;
  void OnTutorialEnd(int tutorialId);
  // Its saved step stays.
  void ResetTutorial(int tutorialId);
  // -1 when none is saved.
  int GetCurrentStep(int tutorialId) const;
  void SetCurrentStep(int tutorialId, int stepId);

  void OnLoad() override;
  // The document's list wins.
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument&) override { UpdateRemoteData(); }

  Event<int> OnTutorialCompleted;
  bool localOnly = false;

 private:
  void HandleTutorialCompleted() const { UpdateRemoteData(); }
  void UpdateRemoteData() const;

  std::vector<int> tutorialPlayeds;
  OrderedMap<int, int> playingSteps;

  FIELDS(UserTutorial, (CloudRecord), tutorialPlayeds, playingSteps)
};

}  // namespace korvel
