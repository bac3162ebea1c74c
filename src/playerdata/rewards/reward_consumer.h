#pragma once

#include <string>
#include <string_view>

#include "content/rewards/consumed_rewards.h"
#include "content/rewards/reward_detail.h"

namespace korvel {

class InStorePackage;
struct IAPPackage;

// The one place where rewards reach the player's records. Every grant saves the records that it touched, and refills
// and returns one shared result: use or copy it before the next grant. A reward that names nothing is logged and
// skipped.
namespace RewardConsumer {

using OnCompleted = Handler<ConsumedRewards&>;
using RewardConsumedEvent = Event<ConsumedRewards&>;
using IAPPackageConsumedEvent = Event<const IAPPackage&, ConsumedRewards&>;
// Whoever listens, an opening animation say, calls the handler when it is done.
using ChestConsumeEvent = Event<const ChestDetail&, ConsumedRewards&, const OnCompleted&>;

inline const WorldLocal<RewardConsumedEvent> onRewardConsumed;
inline const WorldLocal<IAPPackageConsumedEvent> onIAPPackageConsumed;
// It starts with a listener that does nothing: OpenChest calls `onCompleted` itself only once it has been cleared.
extern const WorldLocal<ChestConsumeEvent> onChestOpened;

// Null when `multiply` is below 1. A bundle of one keyless chest and nothing else is opened as a chest.
ConsumedRewards* ConsumeReward(const RewardDetail& bundle, int multiply);
ConsumedRewards& ConsumeIAPPackage(const std::string& productId, InStorePackage& package, int multiply);
ConsumedRewards& OpenChest(const ChestDetail& chest, int multiply, const OnCompleted& onCompleted);
ConsumedRewards& OpenChest(const ChestDetail& chest, const OnCompleted& onCompleted);

// Gives the recorded currencies, items and stats once more, and leaves the shared result alone.
void ConsumeReward(const ConsumedRewards& recorded);

void Reset();
void LogResult(std::string_view scope);

// Each gives one reward and adds it to the shared result, without saving.
void Apply(const ChestReward& reward, int multiply);
void Apply(const CurrencyReward& reward, int multiply);
void Apply(const ItemReward& reward, int multiply);
void Apply(const StatReward& reward, int multiply);

}  // namespace RewardConsumer
}  // namespace korvel
