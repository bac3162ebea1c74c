/*
 * Splits a mixed list of rewards by their dynamic type, and joins the typed lists into one for
 * display.
 */
#include "content/rewards/reward_detail.h"

namespace korvel {
namespace {

template <class Kind>
SharedList<Kind> OfKind(const SharedList<BaseReward>& list) {
  SharedList<Kind> found;
  for (const auto& reward : list) {
    // Keeps the order within a kind. Nulls and rewards of other kinds are skipped.
    if (auto typed = std::dynamic_pointer_cast<Kind>(reward)) found.push_back(std::move(typed));
  }
  return found;
}

}  // namespace

RewardDetail::RewardDetail(const SharedList<BaseReward>& list)
    : chests(OfKind<ChestReward>(list)),
      currencies(OfKind<CurrencyReward>(list)),
      items(OfKind<ItemReward>(list)),
      stats(OfKind<StatReward>(list)) {}

const SharedList<RewardObject>& RewardDetail::Rewards() const {
  // Also the way out for a bundle built from a ready list, whose typed lists are never consulted.
  if (rewards) return *rewards;
  const auto append = [&combined = rewards.emplace()](const auto& list) {
    for (const auto& reward : list) combined.push_back(std::make_shared<RewardObject>(reward));
  };
  append(chests);
  append(currencies);
  append(items);
  append(stats);
  return *rewards;
}

}  // namespace korvel
