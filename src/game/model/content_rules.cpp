/*
 * Tests the loaded catalogues and GameConfig for what the game's classes take for granted.
 * CheckGameContent runs three groups in turn: the user's stats and attributes, then currencies and
 * items, then troops, trophy road, Elo ranges and purchases. The groups share no state of their
 * own; they hand their findings to the same ContentCheck, through a Place that names the spot in
 * the content. Conditions on lookups allow for null, so a missing entry does not break the checks
 * after it.
 */
#include "game/model/content_rules.h"

#include "content/catalogues/iap_package_asset.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/user_property_asset.h"
#include "content/items/item_asset.h"
#include "core/game_type_factory.h"
#include "economy/inventory/item.h"
#include "game/model/collection/card_fragment_detail.h"
#include "game/model/config/game_config.h"
#include "game/model/user_property.h"

namespace brontel {
namespace {

void CheckProfile(ContentCheck& check) {
  using namespace UserProperty;
  const Place place = check.At("UserPropertyAsset")["properties"];
  const UserPropertyDefinition& schema = *UserPropertyAsset::Ins()->properties;
  // Without one of these, what the game writes to it is lost: the pending ones hold a match's rewards until they are
  // counted in.
  for (const int statId : {kVip, kElo, kLastRank, kMatchCounter, kMilestoneCounter, kIsFirstChangeName,
                           kPendingTrophies, kPendingDiamonds, kPendingCardFragments}) {
    ContentCheck::IntStat(place["stats"], statId);
  }
  // The loop above went by id and this goes by name; the first Expect below holds only when both
  // lead to the same stat.
  const auto elo = schema.FindStat("Elo");
  const auto milestones = schema.FindStat(kMilestoneCounter);
  place["stats"].Expect(elo && elo->id == kElo, "the stat {} must be named Elo", kElo);
  // A missing stat passes here, which also keeps a null result from being read.
  place["stats"].Expect(!elo || !milestones || elo->sync == milestones->sync,
                        "sync Elo and MilestoneCounter alike, or milestones pay twice");
  place["stats"].Expect(!schema.FindStat("Level"),
                        "nothing raises a stat named Level, so it would keep all adverts off");
  const auto icon = schema.FindAttribute(kIcon);
  place["attributes"].Expect(icon && icon->type == AttributeType::Sprite, "the Sprite attribute {} is missing", kIcon);
}

void CheckHoldings(ContentCheck& check) {
  check.At("GameDefinitionAsset")["currencies"].Expect(
      GameDefinitionAsset::Ins()->FindCurrencyByName("Diamond") != nullptr, "there is no Diamond");
  const Place place = check.At("ItemAsset");
  place["definitions"].Each(ItemAsset::Ins()->definitions, [](const Place& at, const ItemDefinition& kind) {
    // The cast gives null both for a name without a class and for a class that is not an Item, so
    // either case fails.
    at["name"].Expect(std::dynamic_pointer_cast<Item>(GameTypeFactory::CreateInstance(kind.name)) != nullptr,
                      "the game has no item class of this name");
  });
  const auto fragments = ItemAsset::Ins()->FindByDefinition("CardFragment", &ItemDetail::active);
  for (const TroopClass troopClass : EnumValues<TroopClass>()) {
    // A count is needed rather than a search, because two active items for one troop class fail
    // just as none does.
    const auto count = std::ranges::count_if(fragments, [troopClass](const auto& item) {
      return item->template Type<TroopClass>(CardFragmentDetail::kTroopClass) == troopClass;
    });
    place["items"].Expect(count == 1, "{} needs exactly one active CardFragment", EnumName(troopClass));
  }
}

void CheckTrophyRoad(const Place& place, const GameConfig& config) {
  // Where the road has got to, so the first milestone must start at 0. Milestones 0 to 100 and 100
  // to 250 both pass; were the second 120 to 250, it would fail, since 120 is not 100.
  int reached = 0;
  place.Expect(!config.progressConfig.TrophyMilestones.empty(), "the trophy road has no milestones");
  place.Each(config.progressConfig.TrophyMilestones,
             [&](const Place& at, const ProgressConfig::TrophyMilestone& milestone) {
               at.Expect(milestone.From == reached && milestone.To > reached, "it must lead on from {}", reached);
               // Index 0 is the change for a win and index 1 that for a loss: 30 and -10 pass, as
               // do 30 and 0, but 30 and 5 do not.
               at["TrophyRewards"].Expect(milestone.TrophyRewards[0] > 0 && milestone.TrophyRewards[1] <= 0,
                                          "a win adds trophies and a loss none");
               at["SubMilestones"].Each(
                   milestone.SubMilestones, [&](const Place& mark, const ProgressConfig::TrophySubMilestone& sub) {
                     // An entry of kNoId stands for no reward and passes without a lookup.
                     for (const int id : sub.RewardIds)
                       mark.Expect(id == kNoId || config.GetSubMilestoneReward(id), "there is no reward {}", id);
                   });
               // Moves on even after a failed milestone, so that one gap is not reported again for
               // the milestones behind it.
               reached = milestone.To;
             });
}

void CheckBalance(ContentCheck& check) {
  const Place place = check.At("GameConfig");
  const GameConfig& config = *GameConfig::Ins();
  for (const TroopClass troopClass : EnumValues<TroopClass>()) {
    place["troopsConfig"].Expect(config.GetTroopConfig(troopClass) != nullptr, "{} is missing", EnumName(troopClass));
  }
  CheckTrophyRoad(place["progressConfig"]["TrophyMilestones"], config);
  place["eloConfig"].Expect(!config.eloConfig.EloRangeList.empty(), "there are no Elo ranges");
  place["iapConfig"]["IAPDataList"].Each(
      config.iapConfig.IAPDataList, [](const Place& at, const IAPConfig::IAPData& extra) {
        // The empty id is tested first, so it fails without a lookup.
        at.Expect(!extra.ProductId.empty() && IAPPackageAsset::Ins()->Find(extra.ProductId),
                  "no package is sold as '{}'", extra.ProductId);
      });
}

}  // namespace

void CheckGameContent(ContentCheck& check) {
  CheckProfile(check);
  CheckHoldings(check);
  CheckBalance(check);
}

}  // namespace brontel
