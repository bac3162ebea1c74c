/*
 * Turns a reward, or a definition already at hand, into a call of the tooltip handler for its
 * kind. ShowReward picks the kind, a lookup by id finds the definition, and the public Show
 * functions pass it on with the target node. A missing definition is treated in two ways: the
 * lookups log it and show nothing, while a direct call with null throws.
 */
#include "playerdata/rewards/tooltip.h"

#include "content/catalogues/chest_asset.h"
#include "content/definitions/game_definition_asset.h"
#include "content/items/item_asset.h"
#include "content/rewards/reward_object.h"

namespace korvel::Tooltip {
namespace {

template <class Detail>
void Show(const Request<Detail>& request, Node& target, const Detail* detail, std::string_view detailName) {
  // Checked before the handler is called, as handlers take the definition by reference and so can
  // not be given null.
  if (!detail) throw NullReferenceError(fmt::format("ShowChestTooltip null {}", detailName));
  (*request)(target, *detail);
}

// An unknown chest id 7 logs "Try Request show chest tooltip but can not find chest detail id 7".
void LogNotFound(std::string_view tooltipName, std::string_view detailName, int id) {
  LogInfo("Try Request show {} tooltip but can not find {} id {}", tooltipName, detailName, id);
}

void ShowCurrency(Node& target, int id) {
  const auto currency = GameDefinitionAsset::Ins()->FindCurrency(id);
  currency ? ShowCurrencyTooltip(target, currency.get()) : LogNotFound("currency", "currency", id);
}

void ShowItem(Node& target, int id) {
  const auto item = ItemAsset::Ins()->Find(id);
  item ? ShowItemTooltip(target, item.get()) : LogNotFound("item", "item detail", id);
}

void ShowRandomItem(Node& target, int id) {
  const auto table = ItemAsset::Ins()->FindRandomDetail(id);
  table ? ShowRandomItemTooltip(target, table.get()) : LogNotFound("random item", "random detail", id);
}

void ShowChest(Node& target, int id) {
  const auto chest = ChestAsset::Ins()->Find(id);
  chest ? ShowChestTooltip(target, chest.get()) : LogNotFound("chest", "chest detail", id);
}

}  // namespace

void ShowReward(const RewardObject& reward, Node& target) {
  // The type decides which of the reward's members is read, so the member that matches it must be
  // set.
  if (reward.type == RewardType::Currency) {
    ShowCurrency(target, reward.currency->contentId);
  } else if (reward.type == RewardType::Chest) {
    // Shows the chest's tooltip whether or not the reward needs a key.
    ShowChest(target, reward.chest->contentId);
  } else if (reward.type == RewardType::Item && reward.item->type == ItemRewardType::Random) {
    // Must come before the plain item case: here contentId is the id of a random table, which
    // ShowItem would look up as an item.
    ShowRandomItem(target, reward.item->contentId);
  } else if (reward.type == RewardType::Item) {
    ShowItem(target, reward.item->contentId);
  }
}

void ShowChestTooltip(Node& target, const ChestDetail* chest) {
  Show(requestChestTooltip, target, chest, "chest detail");
}

void ShowItemTooltip(Node& target, const ItemDetail* item) { Show(requestItemTooltip, target, item, "item detail"); }

void ShowRandomItemTooltip(Node& target, const RandomDetail* table) {
  Show(requestRandomItemTooltip, target, table, "random Detail");
}

void ShowCurrencyTooltip(Node& target, const CurrencyDefinition* currency) {
  Show(requestCurrencyTooltip, target, currency, "currency");
}

}  // namespace korvel::Tooltip
