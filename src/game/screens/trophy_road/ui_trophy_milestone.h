#pragma once

#include <array>
#include <vector>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/lobby/game_manager.h"
#include "game/screens/trophy_road/ui_progress_bar_indicator.h"

namespace brontel {

// The trophy bar: it shows the current milestone, counts pending trophies in, and opens the popups of the rewards
// that they reach.
class UITrophyMilestone : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Task<> UpdateUI();
  void UpdateTrophyMilestone();
  void UpdateProgressBarIndicators();
  void ShowRewards(UIProgressBarIndicator& indicator, const ProgressConfig::TrophySubMilestone& mark) const;
  Task<> RefreshProgressBar();
  // How far along the current milestone these trophies are, from 0 to 1.
  float ShareOf(int trophies) const;

  Task<> AddValueChain();
  Task<> ShowCompleteMilestonePopup(GameManager::CompleteMilestoneEventArgs completed);
  Task<> ShowUnlockNewTroopPopup(CollectionManager::UnlockTroopEventArgs unlock);

  Ref<Label> valueText;
  Ref<Label> milestoneValueText;
  Ref<Image> fillArea;
  // Swells and shakes during a count-up.
  Ref<Node> uiCurrencyLayoutRect;
  Ref<Node> indicatorContainer;
  Template indicatorTemplate;
  std::array<Template, UIProgressBarIndicator::kSlots> rewardTemplates;
  // Waits for a count-up that ends in a popup: a match would lie under it, and overwrite the pending reward.
  Ref<Button> playButton;

  std::vector<Ref<UIProgressBarIndicator>> indicatorList;
  const ProgressConfig::TrophyMilestone* currentTrophyMilestone = nullptr;
  bool isCounting = false;

  FIELDS(UITrophyMilestone, (Component), valueText, milestoneValueText, fillArea, uiCurrencyLayoutRect,
         indicatorContainer, indicatorTemplate, rewardTemplates, playButton)
};

// Marks the picture of a milestone's reward.
class UITrophyReward : public Component {
  FIELDS(UITrophyReward, (Component))
};

}  // namespace brontel
