#pragma once

#include <vector>

#include "content/catalogues/arena_asset.h"
#include "core/observer.h"
#include "engine/controls/tween_animation.h"
#include "ui/rewards/ui_base_reward_node.h"

namespace korvel {

// A row of UIBattlePassScroller.
class IBattlePassCell : public Component {
 public:
  const std::shared_ptr<BattlePassLevel>& GetBattlePassLevel() const { return battlePassLevel; }
  virtual void SetData(std::shared_ptr<BattlePassLevel> level) = 0;
  virtual void PlayShowAnimation();

  std::vector<Ref<TweenAnimation>> showAnimations;

 protected:
  std::shared_ptr<BattlePassLevel> battlePassLevel;

  FIELDS(IBattlePassCell, (Component), showAnimations)
};

// An ordinary level, with its free and its premium reward.
class UIBattlePassCell : public IBattlePassCell {
 public:
  void SetData(std::shared_ptr<BattlePassLevel> level) override;
  virtual void OnClaimedReward() { Claim(false); }
  virtual void OnClaimedPremiumReward() { Claim(true); }

  void OnFirstFrame() override;

  Ref<Label> levelText;
  Ref<UIBattlePassReward> reward;
  Ref<UIBattlePassReward> premiumReward;
  // Shown once the level is passed, and while it is the last that was passed.
  Ref<Node> unlockNode;
  Ref<Node> lastestUnlockNode;

 private:
  void Claim(bool premium);
  void UpdateUI() const;
  void ShowReward(UIBattlePassReward& node, bool premium, bool unlocked) const;

  FIELDS(UIBattlePassCell, (IBattlePassCell), levelText, reward, premiumReward, unlockNode, lastestUnlockNode)
};

// Lights a node while the final reward can be claimed.
class FinalRewardWatcher : public IObserver {
 public:
  bool CanClaimed() const { return canClaimed; }
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  Ref<Node> highlightNode;

 protected:
  void StartWatching();
  void StopWatching();

 private:
  bool canClaimed = false;

  FIELDS(FinalRewardWatcher, (), highlightNode)
};

// The last row, with the final level's reward.
class UIBattlePassFinalCell : public IBattlePassCell, public FinalRewardWatcher {
 public:
  void SetData(std::shared_ptr<BattlePassLevel> level) override;

  void OnEnabled() override { StartWatching(); }
  void OnDisabled() override { StopWatching(); }

  Ref<UIBattlePassReward> reward;

  FIELDS(UIBattlePassFinalCell, (IBattlePassCell, FinalRewardWatcher), reward)
};

// The final reward on its own, with a button that claims it.
class UIBattlePassFinalReward : public UIBaseRewardNode, public FinalRewardWatcher {
 public:
  void OnClaimClicked() override;

  void OnEnabled() override { StartWatching(); }
  void OnDisabled() override { StopWatching(); }

  FIELDS(UIBattlePassFinalReward, (UIBaseRewardNode, FinalRewardWatcher))
};

}  // namespace korvel
