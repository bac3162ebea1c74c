#pragma once

#include "content/rewards/consumed_rewards.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/lists/ui_list_container.h"

namespace korvel {

// One thing that a grant gave.
class UIConsumedReward : public BaseUIData<std::shared_ptr<ConsumedReward>> {
 public:
  const std::shared_ptr<ConsumedReward>& RewardResult() const { return rewardResult; }
  // The copy of its view, if it has one.
  Ref<Node> RewardInstance() const { return rewardInstance; }

  void SetData(const std::shared_ptr<ConsumedReward>& data) override;

  Ref<Label> nameText;
  Ref<Label> amountText;
  Ref<Image> icon;
  Ref<Node> templateContainer;

 private:
  std::shared_ptr<ConsumedReward> rewardResult;
  Ref<Node> rewardInstance;

  FIELDS(UIConsumedReward, (BaseUIData), nameText, amountText, icon, templateContainer)
};

// All that a grant gave, below its own node.
class UIConsumedRewards : public Component {
 public:
  const ConsumedRewards& RewardResults() const { return rewardResults; }
  // Hidden ones too.
  std::vector<Ref<UIConsumedReward>> UIRewards() const {
    return GetNode().GetAllInChildren<UIConsumedReward>(Inactive::Include);
  }

  void SetData(const ConsumedRewards& results);

 private:
  UIListContainer<std::shared_ptr<ConsumedReward>, UIConsumedReward> listContainer;
  ConsumedRewards rewardResults;

  FIELDS(UIConsumedRewards, (Component), listContainer)
};

}  // namespace korvel
