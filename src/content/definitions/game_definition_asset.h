#pragma once

#include "content/definitions/action_definition.h"
#include "content/definitions/currency_definition.h"
#include "content/definitions/feature_config.h"
#include "content/properties/property_kinds.h"
#include "core/singleton_asset.h"

namespace korvel {

// Its name is that of a game event of the screen flow.
struct GameEvent : BaseData {
  using BaseData::BaseData;

  FIELDS(GameEvent, (BaseData))
};

// A place in the game at which an offer can be made.
struct LocationDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  FIELDS(LocationDefinition, (BaseDefinition))
};

// The fixed vocabulary of the game around the matches. Lookups give the first match, or null.
class GameDefinitionAsset : public SingletonAsset<GameDefinitionAsset> {
 public:
  // Fills the features, currencies and actions with built-in ones where none are authored.
  void Init() override;

  std::shared_ptr<CurrencyDefinition> FindCurrency(int id) const { return FirstWithId(currencies, id); }
  std::shared_ptr<CurrencyDefinition> FindCurrencyByName(std::string_view name) const {
    return FirstNamed(currencies, name);
  }
  SharedList<CurrencyDefinition> FindCurrenciesByType(CurrencyType type) const;
  std::shared_ptr<ActionDefinition> FindAction(int id) const { return FirstWithId(actions, id); }
  std::shared_ptr<EnumDefinition> FindEnum(int id) const { return FirstWithId(enums, id); }
  std::shared_ptr<FeatureConfig> FindFeature(int id) const { return FirstWithId(features, id); }
  std::shared_ptr<FeatureConfig> FindFeature(std::string_view name) const { return FirstNamed(features, name); }
  std::shared_ptr<GameEvent> FindGameEvent(int id) const { return FirstWithId(events, id); }

  // How much of the source currency buys `valueGet` of the other, rounded up; `valueGet` if there is no such rate.
  double GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const;

  SharedList<FeatureConfig> features;
  SharedList<CurrencyDefinition> currencies;
  std::vector<CurrencyExchange> currencyExchanges;
  SharedList<ActionDefinition> actions;
  SharedList<EnumDefinition> enums;
  SharedList<LocationDefinition> locations;
  SharedList<GameEvent> events;
  std::vector<std::string> categories;

  FIELDS(GameDefinitionAsset, (), features, currencies, currencyExchanges, actions, enums, locations, events,
         categories)
};

}  // namespace korvel
