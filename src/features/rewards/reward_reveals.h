#pragma once

#include "content/catalogues/chest_asset.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/flow/view.h"
#include "engine/tween/tween.h"
#include "playerdata/rewards/reward_consumer.h"
#include "ui/rewards/ui_consumed_rewards.h"
#include "ui/screens/base_popup.h"

namespace korvel {

// Shows for a moment what each grant gave, for as long as it is enabled. Fingers pass through it.
class UIRewardReveal : public Component {
 public:
  void OnEnabled() override { RewardConsumer::onRewardConsumed->Add(this, &UIRewardReveal::Reveal); }
  void OnDisabled() override;

  Ref<View> view;
  Ref<UIConsumedRewards> rewards;
  float seconds = 1.4f;

 private:
  void Reveal(ConsumedRewards& granted);

  Tween dismissal;

  FIELDS(UIRewardReveal, (Component), view, rewards, seconds)
};

// A chest that bursts open, and what was in it.
class UIChestOpenedPopup : public BasePopup {
 public:
  void SetChest(const ChestDetail& chest, const ConsumedRewards& granted);

  Ref<Label> nameText;
  Ref<Image> icon;
  Ref<UIConsumedRewards> rewards;

  FIELDS(UIChestOpenedPopup, (BasePopup), nameText, icon, rewards)
};

// Queues that popup for every chest that is opened while it is enabled.
class ChestOpenedListener : public Component {
 public:
  void OnEnabled() override { RewardConsumer::onChestOpened->Add(this, &ChestOpenedListener::ShowChest); }
  void OnDisabled() override { RewardConsumer::onChestOpened->Remove(this, &ChestOpenedListener::ShowChest); }

 private:
  void ShowChest(const ChestDetail& chest, ConsumedRewards& granted, const RewardConsumer::OnCompleted& onCompleted);

  FIELDS(ChestOpenedListener, (Component))
};

}  // namespace korvel
