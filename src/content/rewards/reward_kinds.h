#pragma once

#include <optional>

#include "content/base/base_data.h"
#include "content/properties/distinct_values.h"
#include "core/range.h"
#include "engine/draw/sprite.h"

namespace korvel {

enum class RewardType { None, Currency, Item, Chest, Stat };
ENUM_NAMES(RewardType, None, Currency, Item, Chest, Stat)

// One thing to be given.
class BaseReward : public Cloneable {
 public:
  // The reward's own icon, or else that of what it gives.
  Sprite Icon() const;
  virtual std::string DisplayName() const { return ""; }
  std::string AmountString() const;

  int contentId = kNoId;
  Sprite icon;
  Range amount{1, 1};     // Each grant draws from it,
  bool useRange = false;  // whether or not it is shown as a range.

 private:
  virtual Sprite ContentIcon() const { return {}; }

  mutable Sprite contentIcon;

  FIELDS(BaseReward, (Cloneable), contentId, icon, amount, useRange)
};

class CurrencyReward : public BaseReward {
 public:
  std::string DisplayName() const override;

 private:
  Sprite ContentIcon() const override;

  mutable std::optional<std::string> currencyName;

  FIELDS(CurrencyReward, (BaseReward))
};

enum class ItemRewardType { Specific, Random };
ENUM_NAMES(ItemRewardType, Specific, Random)

class ItemReward : public BaseReward {
 public:
  // An item's `name`, but a table's `displayName`.
  std::string DisplayName() const override;
  engine::Template Template() const;
  // Draws whether the item is granted this time.
  bool RandomAbilityAdd() const;

  ItemRewardType type = ItemRewardType::Specific;  // Whether `contentId` is an item or a random table.
  int definitionId = kNoId;
  std::vector<DistinctStat> stats;
  float probability = 1;

 private:
  Sprite ContentIcon() const override;

  FIELDS(ItemReward, (BaseReward), type, definitionId, stats, probability)
};

class ChestReward : public BaseReward {
 public:
  std::string DisplayName() const override;

  bool useKey = false;  // Gives keys instead of opening the chest.

 private:
  Sprite ContentIcon() const override;

  mutable std::optional<std::string> chestName;

  FIELDS(ChestReward, (BaseReward), useKey)
};

enum class ApplyType { Override, Addition };
ENUM_NAMES(ApplyType, Override, Addition)

// Changes a stat by `value`; `amount` plays no part.
class StatReward : public BaseReward {
 public:
  std::string DisplayName() const override { return displayName; }

  std::string displayName;
  int value = 0;
  ApplyType applyType = ApplyType::Override;

 private:
  Sprite ContentIcon() const override;

  FIELDS(StatReward, (BaseReward), displayName, value, applyType)
};

}  // namespace korvel
