#pragma once

#include "content/base/base_data.h"
#include "engine/draw/sprite.h"

namespace korvel {

enum class CurrencyType { Hard, Soft };
ENUM_NAMES(CurrencyType, Hard, Soft)

enum class NumericType { Number, BigNumber };
ENUM_NAMES(NumericType, Number, BigNumber)

struct CurrencyDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  CurrencyType type = CurrencyType::Hard;
  NumericType numericType = NumericType::Number;
  Sprite icon;
  Sprite bigIcon;  // For rewards.
  int initialValue = 0;
  double maxValue = 99999999;
  std::string description;
  bool growOverTime = false;
  int growValue = 1;
  int growMaxValue = 20;  // Up to here it comes back by itself,
  int growPeriod = 600;   // one unit in so many seconds.
  bool sync = true;

  FIELDS(CurrencyDefinition, (BaseDefinition), type, numericType, icon, bigIcon, initialValue, maxValue, description,
         growOverTime, growValue, growMaxValue, growPeriod, sync)
};

struct CurrencyDetail : BaseDetail<CurrencyDefinition> {
  using BaseDetail::BaseDetail;

  std::shared_ptr<CurrencyDefinition> GetDefinition(int currencyId) const override;

  int value = 0;

  FIELDS(CurrencyDetail, (BaseDetail), value)
};

// `srcValue` of one currency is worth `destValue` of the other.
struct CurrencyExchange {
  int srcCurrency = 0;
  int destCurrency = 0;
  int srcValue = 1;
  int destValue = 1;

  FIELDS(CurrencyExchange, (), srcCurrency, destCurrency, srcValue, destValue)
};

}  // namespace korvel
