/*
 * Checks what the player can buy, watch or spin for: shops and goods, in-app packages with their
 * triggers, rewarded adverts, and the wheels and lucky boxes. CheckShops runs the four parts,
 * which share no state but the ContentCheck. Within the packages, one set of product ids is
 * carried from package to package to find duplicates. Prices, rewards and ids of other assets go
 * through the static checks of ContentCheck.
 */
#include <set>

#include "content/catalogues/gatcha_asset.h"
#include "content/catalogues/iap_package_asset.h"
#include "content/catalogues/rewarded_ad_asset.h"
#include "content/catalogues/shop_asset.h"
#include "content/check/rules.h"
#include "content/definitions/game_definition_asset.h"

namespace korvel {
namespace {

void CheckShopAsset(ContentCheck& check) {
  const Place place = check.At("ShopAsset");
  const ShopAsset& asset = *ShopAsset::Ins();
  place["shopDefinitions"].Each(asset.shopDefinitions,
                                [&](const Place& at, const BaseData& kind) { check.UniqueId(at, kind.id); });
  place["groups"].Each(asset.Shops(), [&](const Place& at, const ShopDetail& shop) {
    check.UniqueId(at, shop.id);
    // The shop resolves its own definition, so a null result means that definitionId matches none.
    at["definitionId"].Expect(shop.Definition() != nullptr, "there is no shop definition {}", shop.definitionId);
    at["refreshConfig"].Expect(shop.refreshConfig.period > 0, "its period must be at least a minute");
  });
  place["datas"].Each(asset.Items(), [&](const Place& at, const ShopItemDetail& good) {
    check.UniqueId(at, good.id);
    at["shopId"].Expect(asset.FindShop(good.shopId) != nullptr, "there is no shop {}", good.shopId);
    // The rules a good has by itself are kept apart from its id and shop, so that rules.h can
    // offer them for overrides.
    CheckGood(at, good);
  });
}

// True as soon as one bundle has a stat reward that overrides the stat instead of adding to it.
// CheckPackage needs this for groups that double the first purchase.
bool SetsAStat(const IAPPackage& package) {
  return std::ranges::any_of(package.rewards, [](const auto& bundle) {
    return std::ranges::count(bundle->stats, ApplyType::Override, &StatReward::applyType) > 0;
  });
}

void CheckPackage(const Place& place, const IAPPackage& package, std::set<std::string>& productIds) {
  // Takes an id for this package, and fails if it is empty or taken. Both kinds of id go into one
  // set, so a promotion id that equals another package's product id is reported as well, at
  // whichever comes later in the file.
  const auto claim = [&](const Place& at, const std::string& productId) {
    at.Expect(!productId.empty() && productIds.insert(productId).second, "it needs a product id of its own");
  };
  claim(place["productId"], package.ProductId());
  // A package that isn't promoted may leave the promotion id empty. Once an id is filled in, it
  // must be unique even if promotedOnActive is off.
  if (package.promotedOnActive || !package.promotionProductId.empty())
    claim(place["promotionProductId"], package.promotionProductId);
  CheckBundles(place["rewards"], package.rewards);
  place["activeOnLoad"].Expect(package.activeOnLoad, "nothing would ever activate it");
  // Free with quantity 0 is reported; free with quantity 1, or paid with 0, passes.
  place["quantity"].Expect(!package.free || package.quantity > 0, "a free package needs a limited stock");
  const auto group = IAPPackageAsset::Ins()->FindGroup(package.groupId);
  // Ends here without a group, since x2FirstBuy is read from it.
  if (!place["groupId"].Expect(group != nullptr, "there is no package group {}", package.groupId)) return;
  // Doubling suits rewards that add up, not a stat that is set: an override to 5 would become 10.
  place["groupId"].Expect(!group->x2FirstBuy || !SetsAStat(package),
                          "its group would double the value that it sets a stat to");
}

void CheckTrigger(const Place& place, const IAPTrigger& trigger) {
  const GameDefinitionAsset& definitions = *GameDefinitionAsset::Ins();
  place["locationId"].Expect(FirstWithId(definitions.locations, trigger.locationId) != nullptr,
                             "there is no location {}", trigger.locationId);
  place["actions"].Each(trigger.actions, [&](const Place& at, int actionId) {
    at.Expect(definitions.FindAction(actionId) != nullptr, "there is no action {}", actionId);
  });
  // The scope decides what contentId means: a stat for UserStat, a currency for any other scope.
  // The fault is reported at the condition as a whole.
  place["conditions"].Each(trigger.conditions, [](const Place& at, const IAPTriggerCondition& condition) {
    (condition.scope == Scope::UserStat ? ContentCheck::IntStat : ContentCheck::Currency)(at, condition.contentId);
  });
  place["targetedContents"].Each(
      trigger.targetedContents, [](const Place& content, const IAPTriggerTargetedContent& targeted) {
        content["userStats"].Each(targeted.userStats,
                                  [](const Place& at, const auto& test) { ContentCheck::IntStat(at, test.contentId); });
      });
}

void CheckPackages(ContentCheck& check) {
  const Place place = check.At("IAPPackageAsset");
  const IAPPackageAsset& asset = *IAPPackageAsset::Ins();
  place["groups"].Each(asset.Groups(), [&](const Place& at, const IAPPackageGroup& group) {
    check.UniqueId(at, group.id);
    const LimitConfig& limit = group.refreshConfig.limit;
    // The value counts for ByAmount alone; with another limit type it may stay 0.
    at["refreshConfig"]["limit"].Expect(limit.type != LimitType::ByAmount || limit.value > 0,
                                        "the limit needs a value");
    ContentCheck::Period(at["refreshConfig"]["period"], group.refreshConfig.period);
  });
  // Declared outside the loop so that it outlives each package and uniqueness holds across the
  // whole asset.
  std::set<std::string> productIds;
  place["datas"].Each(asset.Packages(), [&](const Place& at, const IAPPackage& package) {
    check.UniqueId(at, package.id);
    CheckPackage(at, package, productIds);
  });
  place["triggers"].Each(asset.triggers, CheckTrigger);
}

void CheckAdOffers(ContentCheck& check) {
  const Place place = check.At("RewardedAdAsset");
  const RewardedAdAsset& asset = *RewardedAdAsset::Ins();
  place["groups"].Each(asset.Groups(), [&](const Place& at, const BaseData& group) { check.UniqueId(at, group.id); });
  place["datas"].Each(asset.Datas(), [&](const Place& at, const RewardedAdConfig& offer) {
    check.UniqueId(at, offer.id);
    at["groupId"].Expect(asset.FindGroup(offer.groupId) != nullptr, "there is no group {}", offer.groupId);
    // With watchRequire at 0 the reward would take no advert at all.
    at["watchRequire"].Expect(offer.watchRequire > 0, "it needs at least one advert");
    ContentCheck::Reward(at["reward"], *offer.reward);
  });
}

void CheckGatcha(ContentCheck& check) {
  const Place place = check.At("GatchaAsset");
  const GatchaAsset& asset = *GatchaAsset::Ins();
  // Shared by wheels and boxes, whose prizes have this base in common. A weight of 0 passes, a
  // negative one does not.
  const auto checkPrize = [&](const Place& at, const BaseGatchaItemDetail& prize) {
    check.UniqueId(at, prize.id);
    at["weight"].Expect(prize.weight >= 0, "a weight cannot be negative");
    ContentCheck::Reward(at["reward"], *prize.reward);
  };
  place.Expect(asset.spinDuration > 0 && asset.luckyBoxDuration > 0, "an event lasts at least a day");
  place["spins"].Each(asset.spins, [&](const Place& at, const SpinDetail& wheel) {
    check.UniqueId(at, wheel.id);
    ContentCheck::Price(at["cost"], wheel.cost);
    ContentCheck::PointRewards(at["pointRewards"], wheel.pointRewards);
    // An empty wheel is reported at its list, and the Each after it then has nothing to visit.
    at["spinItems"].Expect(!wheel.spinItems.empty(), "the wheel has no segments");
    at["spinItems"].Each(wheel.spinItems, checkPrize);
  });
  place["luckyBoxes"].Each(asset.luckyBoxes, [&](const Place& at, const LuckyBoxesDetail& set) {
    check.UniqueId(at, set.id);
    ContentCheck::Price(at["cost"], set.cost);
    // The count must match exactly, more is as wrong as fewer. The boxes that are there are
    // checked either way, so one run shows all their faults.
    at["boxes"].Expect(set.boxes.size() == LuckyBoxesDetail::kBoxCount, "a set has {} boxes",
                       LuckyBoxesDetail::kBoxCount);
    at["boxes"].Each(set.boxes, checkPrize);
  });
}

}  // namespace

void CheckGood(const Place& place, const ShopItemDetail& good) {
  ContentCheck::Price(place["price"], good.price);
  place["contentValue"].Expect(good.contentValue > 0, "a purchase gives nothing");
  // A good with price 0 and quantity 0 is reported; price 0 with quantity 3 passes, and so does a
  // price of 10 with quantity 0.
  place["quantity"].Expect(good.price.value > 0 || good.quantity > 0, "a free good needs a limited stock");
  // The type chooses the table that contentId is looked up in. A type without a case has no table,
  // so the fault goes to "type" and contentId is left unchecked. A new type needs a case here, or
  // goods that use it will be reported.
  switch (good.type) {
    case ShopItemType::Currency:
      return ContentCheck::Currency(place["contentId"], good.contentId);
    case ShopItemType::Item:
      return ContentCheck::Item(place["contentId"], good.contentId);
    case ShopItemType::Chest:
      return ContentCheck::Chest(place["contentId"], good.contentId);
    case ShopItemType::Random:
      return ContentCheck::RandomTable(place["contentId"], good.contentId);
    default:
      place["type"].Report("it needs a type other than All");
  }
}

void CheckBundles(const Place& place, const SharedList<RewardDetail>& bundles) {
  place.Expect(!bundles.empty(), "it needs at least one bundle of rewards");
  // Each dereferences the shared pointers, so Reward gets the bundle itself, along with the spot
  // of that bundle in the list.
  place.Each(bundles, ContentCheck::Reward);
}

void CheckShops(ContentCheck& check) {
  CheckShopAsset(check);
  CheckPackages(check);
  CheckAdOffers(check);
  CheckGatcha(check);
}

}  // namespace korvel
