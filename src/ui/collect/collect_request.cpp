/*
 * Builds queue entries for a currency, a kind of item or a stat, looking up the icons of
 * currencies and stats in the definition assets.
 */
#include "ui/collect/collect_request.h"

#include "content/definitions/game_definition_asset.h"
#include "content/definitions/user_property_asset.h"

namespace korvel {

CollectRequest CollectCurrency(CurrencyId currencyId, std::int64_t amount) {
  const auto currency = GameDefinitionAsset::Ins()->FindCurrency(currencyId);
  // A currency without a definition still yields a request, only with an empty sprite, so its
  // amount is kept.
  return {CollectType::Currency, amount, currency ? currency->icon : Sprite(), nullptr, currencyId};
}

CollectRequest CollectItem(ItemDefinitionId definitionId, std::int64_t amount, Sprite icon, Template view) {
  return {CollectType::Item, amount, std::move(icon), std::move(view), definitionId};
}

CollectRequest CollectStat(int statId, std::int64_t amount) {
  const auto stat = UserPropertyAsset::Ins()->FindStat(statId);
  return {CollectType::Stat, amount, stat ? stat->displayIcon : Sprite(), nullptr, statId};
}

}  // namespace korvel
