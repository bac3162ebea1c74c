/*
 * Declares the wheel's point bar and the milestones on it. The bar owns the list of milestone
 * widgets and shares the spin, which decides what can be claimed; a widget only shows the state it
 * is given and hands its click back. SetSpin must come before SetValue, since it creates the
 * widgets that SetValue updates.
 */
#pragma once

#include "economy/gatcha/spin.h"
#include "engine/controls/button.h"
#include "engine/controls/progressor.h"
#include "engine/draw/label.h"
#include "ui/lists/base_ui_data.h"
#include "ui/lists/ui_list_container.h"

namespace korvel {

// One milestone on the wheel's point bar.
class UISpinPointReward : public BaseUIData<std::shared_ptr<PointReward>> {
 public:
  const std::shared_ptr<PointReward>& Reward() const { return reward; }
  void SetData(const std::shared_ptr<PointReward>& data) override;
  void SetUnlocked(bool value);
  void SetCanClaim(bool value);

  void OnAttached() override;

  Ref<Label> pointText;
  Ref<Node> lockNode;
  Ref<Node> canClaimNode;
  Ref<Node> claimedNode;
  Ref<Button> button;
  // Bound by the bar as it fills its list, and called with the widget itself so that one handler
  // serves every milestone.
  Handler<UISpinPointReward&> onClaimed;

 private:
  void ShowState() const;

  std::shared_ptr<PointReward> reward;
  bool unlocked = false;
  // Counts only once unlocked is set: a locked milestone shows its lock whatever this holds, and
  // an unlocked one that cannot be claimed is shown as claimed.
  bool canClaimed = false;

  FIELDS(UISpinPointReward, (BaseUIData), pointText, lockNode, canClaimNode, claimedNode, button)
};

// The bar of the spins made on this wheel, with a reward to claim at each milestone.
class UISpinPointProgress : public Component {
 public:
  void SetSpin(const std::shared_ptr<Spin>& wheel);
  void SetValue(int points);
  int MaxRequired() const { return maxRequired; }
  virtual void OnRewardClicked(UISpinPointReward& widget);
  void DoClaimReward(UISpinPointReward& widget, int multiply);

  Ref<Progressor> progressor;
  Ref<Node> rewardContainer;

 private:
  UIListContainer<std::shared_ptr<PointReward>, UISpinPointReward> listContainer;
  std::shared_ptr<Spin> spin;
  int maxRequired = 0;

  FIELDS(UISpinPointProgress, (Component), progressor, rewardContainer, listContainer)
};

}  // namespace korvel
