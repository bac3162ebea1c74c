#pragma once

#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "game/model/config/progress_config.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// Shows a milestone's reward, which is pending by then, and releases it on Claim.
class UICompleteMilestone : public BasePopup {
 public:
  void SetReward(const ProgressConfig::CompleteMilestoneReward& reward);

  void OnAttached() override;

 private:
  void Claim();

  Ref<Label> cardText;
  Ref<Label> diamondText;
  Ref<Button> claimBtn;
  int cardFragment = 0;

  FIELDS(UICompleteMilestone, (BasePopup), cardText, diamondText, claimBtn)
};

}  // namespace brontel
