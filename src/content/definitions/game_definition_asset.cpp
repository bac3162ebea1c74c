#include "content/definitions/game_definition_asset.h"

#include <cmath>

#include "core/collections/list_ext.h"

namespace korvel {
namespace {

std::shared_ptr<CurrencyDefinition> MakeCurrency(std::string name, CurrencyType type) {
  auto currency = std::make_shared<CurrencyDefinition>(std::move(name));
  currency->type = type;
  return currency;
}

std::shared_ptr<ActionDefinition> MakeAction(std::string name, int id, ActionParamType argument) {
  auto action = std::make_shared<ActionDefinition>();
  action->id = id;
  action->name = std::move(name);
  action->deletable = false;
  action->paramTypes[0] = argument;
  return action;
}

}  // namespace

void GameDefinitionAsset::Init() {
  if (features.empty()) {
    features = {FeatureConfig::OnlineReward(), FeatureConfig::Achievement(), FeatureConfig::Arena(),
                FeatureConfig::Gatcha()};
  }
  if (currencies.empty())
    currencies = {MakeCurrency("Cash", CurrencyType::Hard), MakeCurrency("Coin", CurrencyType::Soft)};
  if (actions.empty()) {
    actions = {
        MakeAction("Login Day", ActionDefinition::kLoginDay, ActionParamType::None),
        MakeAction("Use Currency", ActionDefinition::kUseCurrency, ActionParamType::Currency),
        MakeAction("Open Chest", ActionDefinition::kOpenChest, ActionParamType::Chest),
        MakeAction("Complete Quest In Group", ActionDefinition::kCompleteQuestInGroup, ActionParamType::QuestGroup),
        MakeAction("Complete Tutorial", ActionDefinition::kCompleteTutorial, ActionParamType::Tutorial)};
  }
  if (!FindAction(ActionDefinition::kGainCurrency)) {
    actions.push_back(MakeAction("Gain Currency", ActionDefinition::kGainCurrency, ActionParamType::Currency));
  }
}

SharedList<CurrencyDefinition> GameDefinitionAsset::FindCurrenciesByType(CurrencyType type) const {
  return ListExt::FindAll(currencies, [type](const auto& currency) { return currency->type == type; });
}

double GameDefinitionAsset::GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const {
  const CurrencyExchange* rate = ListExt::FindPtr(currencyExchanges, [&](const CurrencyExchange& exchange) {
    return exchange.srcCurrency == srcCurrency && exchange.destCurrency == destCurrency;
  });
  if (!rate || rate->destValue == 0) return valueGet;
  return std::ceil(static_cast<float>(rate->srcValue * valueGet) / static_cast<float>(rate->destValue));
}

}  // namespace korvel
