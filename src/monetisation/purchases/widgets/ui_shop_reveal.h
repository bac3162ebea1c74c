#pragma once

#include "playerdata/rewards/reward_consumer.h"

namespace korvel {

// While it is enabled, shows in a popup what a chest, an advert offer or a free package gave.
class UIShopReveal : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  // It holds a UIConsumedRewards.
  std::string popupName;

 private:
  void Reveal(ConsumedRewards& rewards);
  void OnChestOpened(const ChestDetail& chest, ConsumedRewards& rewards,
                     const RewardConsumer::OnCompleted& onCompleted);
  void OnPackageConsumed(const IAPPackage& package, ConsumedRewards& rewards);

  FIELDS(UIShopReveal, (Component), popupName)
};

}  // namespace korvel
