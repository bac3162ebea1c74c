/*
 * Finds the name and icon of what a reward gives by looking up `contentId` in the catalogue of its
 * kind. Icon() runs the shared steps and calls the kind's ContentIcon() only when the reward has
 * no icon of its own. Found icons, and the names of currencies and chests, are kept after first
 * use, so later changes to `contentId` do not show in them; item names are looked up at every
 * call.
 */
#include "content/rewards/reward_kinds.h"

#include "content/catalogues/chest_asset.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/user_property_asset.h"
#include "content/items/item_asset.h"
#include "core/text/number_ext.h"
#include "core/text/string_ext.h"

namespace korvel {
namespace {

// The field of a record that a lookup may not have found.
template <class Record, class Field, class Owner>
Field FieldOf(const std::shared_ptr<Record>& record, Field Owner::* field) {
  // `Owner` is deduced apart from `Record`, so a field inherited from a base, such as
  // `&BaseData::name`, is accepted too.
  return record ? (*record).*field : Field{};
}

}  // namespace

Sprite BaseReward::Icon() const {
  if (icon) return icon;
  // An empty icon does not count as cached, so the lookup is repeated until one is found.
  if (!contentIcon && contentId != kNoId) contentIcon = ContentIcon();
  return contentIcon;
}

std::string BaseReward::AmountString() const {
  constexpr int kLeadingDigits = 6;
  // A range of 2 to 5 reads "2~5". Without `useRange` only the lower bound is shown.
  if (useRange) return StringExt::Format("{0}~{1}", amount.min, amount.max);
  return NumberExt::ToShortString(amount.min, kLeadingDigits, 0);
}

std::string CurrencyReward::DisplayName() const {
  // The optional tells "not looked up yet" from "looked up and empty", so even a failed lookup
  // happens once.
  if (!currencyName) currencyName = FieldOf(GameDefinitionAsset::Ins()->FindCurrency(contentId), &BaseData::name);
  return *currencyName;
}

Sprite CurrencyReward::ContentIcon() const {
  return FieldOf(GameDefinitionAsset::Ins()->FindCurrency(contentId), &CurrencyDefinition::bigIcon);
}

std::string ItemReward::DisplayName() const {
  if (type == ItemRewardType::Specific) return FieldOf(ItemAsset::Ins()->Find(contentId), &BaseData::name);
  return FieldOf(ItemAsset::Ins()->FindRandomDetail(contentId), &RandomDetail::displayName);
}

Sprite ItemReward::ContentIcon() const {
  if (type == ItemRewardType::Specific) return FieldOf(ItemAsset::Ins()->Find(contentId), &ItemDetail::icon);
  return FieldOf(ItemAsset::Ins()->FindRandomDetail(contentId), &RandomDetail::icon);
}

engine::Template ItemReward::Template() const {
  // A random table stands for no single item, so it has no view to offer.
  const auto item = type == ItemRewardType::Specific ? ItemAsset::Ins()->Find(contentId) : nullptr;
  return item ? item->ViewTemplate() : nullptr;
}

// The draw includes 1, which must not cost the player a certain item.
bool ItemReward::RandomAbilityAdd() const { return Chance().Value() < probability || probability >= 1; }

std::string ChestReward::DisplayName() const {
  if (!chestName) chestName = FieldOf(ChestAsset::Ins()->Find(contentId), &ChestDetail::displayName);
  return *chestName;
}

Sprite ChestReward::ContentIcon() const {
  return FieldOf(ChestAsset::Ins()->Find(contentId), useKey ? &ChestDetail::keyIcon : &ChestDetail::icon);
}

Sprite StatReward::ContentIcon() const {
  return FieldOf(UserPropertyAsset::Ins()->FindStat(contentId), &StatDefinition::displayIcon);
}

}  // namespace korvel
