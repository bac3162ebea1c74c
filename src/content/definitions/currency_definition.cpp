#include "content/definitions/currency_definition.h"

#include "content/definitions/game_definition_asset.h"

namespace korvel {

std::shared_ptr<CurrencyDefinition> CurrencyDetail::GetDefinition(int currencyId) const {
  return GameDefinitionAsset::Ins()->FindCurrency(currencyId);
}

}  // namespace korvel
