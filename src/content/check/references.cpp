/*
 * Holds the checks that the asset rules share: each looks up an id or tests a value, and reports
 * at the place it is given. They build on each other: Reward adds the demand for content to
 * OptionalReward, which hands currencies and items to Contents and looks up chests and stats
 * itself. None of them keeps anything between calls, so they can run in any order once the assets
 * are loaded.
 */
#include <set>

#include "content/catalogues/chest_asset.h"
#include "content/catalogues/refresh_config.h"
#include "content/check/content_check.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/price_config.h"
#include "content/definitions/user_property_asset.h"
#include "content/items/item_asset.h"

namespace korvel {
namespace {

void CheckAmount(const Place& place, const BaseReward& reward) {
  // The minimum may be 0 as long as the maximum is not: 0 to 3 passes, while 0 to 0 and 4 to 2 are
  // reported.
  place["amount"].Expect(0 <= reward.amount.min && reward.amount.min <= reward.amount.max && reward.amount.max > 0,
                         "the amount {} gives nothing", reward.amount.ToString());
}

}  // namespace

void ContentCheck::IntStat(const Place& place, int statId) {
  const auto stat = UserPropertyAsset::Ins()->properties->FindStat(statId);
  // Returns because the type and the name below are read from the stat.
  if (!place.Expect(stat != nullptr, "there is no stat {}", statId)) return;
  place.Expect(stat->type == StatValueType::Int, "the stat {} must be an Int", stat->name);
}

void ContentCheck::OptionalIntStat(const Place& place, int statId) {
  if (statId != kNoId) IntStat(place, statId);
}

void ContentCheck::Currency(const Place& place, int currencyId) {
  place.Expect(GameDefinitionAsset::Ins()->FindCurrency(currencyId) != nullptr, "there is no currency {}", currencyId);
}

void ContentCheck::Item(const Place& place, int itemId) {
  place.Expect(ItemAsset::Ins()->Find(itemId) != nullptr, "there is no item {}", itemId);
}

void ContentCheck::RandomTable(const Place& place, int tableId) {
  place.Expect(ItemAsset::Ins()->FindRandomDetail(tableId) != nullptr, "there is no random table {}", tableId);
}

void ContentCheck::Chest(const Place& place, int chestId) {
  place.Expect(ChestAsset::Ins()->Find(chestId) != nullptr, "there is no chest {}", chestId);
}

void ContentCheck::Price(const Place& place, const PriceConfig& price) {
  Currency(place["currencyId"], price.currencyId);
  // 0 is allowed, for what is free; CheckGood then asks for a limited stock.
  place["value"].Expect(price.value >= 0, "a price cannot be negative");
}

void ContentCheck::Period(const Place& place, const PeriodConfig& period) {
  place["duration"].Expect(period.duration > 0, "a period must be longer than 0");
}

void ContentCheck::Contents(const Place& place, const ChestContent& content) {
  place["currencies"].Each(content.currencies, [](const Place& at, const CurrencyReward& reward) {
    Currency(at["contentId"], reward.contentId);
    CheckAmount(at, reward);
  });
  // A Random entry holds the id of a random table in contentId, any other type the id of an item.
  // The same number can exist in both, so the type must be tested first.
  place["items"].Each(content.items, [](const Place& at, const ItemReward& reward) {
    (reward.type == ItemRewardType::Random ? RandomTable : Item)(at["contentId"], reward.contentId);
    CheckAmount(at, reward);
  });
}

void ContentCheck::OptionalReward(const Place& place, const RewardDetail& bundle) {
  // Wraps the bundle's two lists as a ChestContent, so that rewards and chest contents go through
  // the same rules.
  Contents(place, {bundle.currencies, bundle.items});
  place["chests"].Each(bundle.chests,
                       [](const Place& at, const ChestReward& reward) { Chest(at["contentId"], reward.contentId); });
  place["stats"].Each(bundle.stats,
                      [](const Place& at, const StatReward& reward) { IntStat(at["contentId"], reward.contentId); });
}

void ContentCheck::Reward(const Place& place, const RewardDetail& bundle) {
  // An empty reward is reported and then checked anyway, which finds nothing more in its empty
  // lists.
  place.Expect(!bundle.Rewards().empty(), "the reward is empty");
  OptionalReward(place, bundle);
}

void ContentCheck::PointRewards(const Place& place, const SharedList<PointReward>& rewards) {
  std::set<int> points;
  place.Each(rewards, [&](const Place& at, const PointReward& reward) {
    // The order of the two tests matters: points of 0 or less are reported without entering the
    // set. For 10, 20, 10 the third reward is reported, as insert finds 10 there already. The
    // points need not ascend.
    at["point"].Expect(reward.point > 0 && points.insert(reward.point).second,
                       "each reward needs points of its own, above 0");
    Reward(at["reward"], *reward.reward);
  });
}

}  // namespace korvel
