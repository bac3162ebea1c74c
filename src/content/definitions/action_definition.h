#pragma once

#include <array>

#include "content/action_data.h"
#include "content/base/base_data.h"

namespace korvel {

inline constexpr int kActionParamCount = 3;

enum class ActionParamType { None, Currency, Item, Chest, Quest, IntValue, Enum, QuestGroup, Tutorial };
ENUM_NAMES(ActionParamType, None, Currency, Item, Chest, Quest, IntValue, Enum, QuestGroup, Tutorial)

// A kind of thing that the player can do.
struct ActionDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  static constexpr int kLoginDay = 2004625552;
  static constexpr int kUseCurrency = 1980997796;
  static constexpr int kGainCurrency = 1980997797;
  static constexpr int kOpenChest = 234417996;
  static constexpr int kCompleteQuestInGroup = 245162442;
  static constexpr int kCompleteTutorial = 552188841;

  static ActionData LoginDayAction() { return {kLoginDay, -1, -1, -1}; }
  static ActionData UseCurrencyAction(int currencyId) { return {kUseCurrency, currencyId, -1, -1}; }
  static ActionData GainCurrencyAction(int currencyId) { return {kGainCurrency, currencyId, -1, -1}; }
  static ActionData OpenChestAction(int chestId) { return {kOpenChest, chestId, -1, -1}; }
  static ActionData CompleteQuestAction(int questGroupId) { return {kCompleteQuestInGroup, questGroupId, -1, -1}; }
  static ActionData CompleteTutorial(int tutorialId) { return {kCompleteTutorial, tutorialId, -1, -1}; }

  bool deletable = true;
  std::array<ActionParamType, kActionParamCount> paramTypes{};
  std::array<int, kActionParamCount> enumTypes{};

  FIELDS(ActionDefinition, (BaseDefinition), deletable, paramTypes, enumTypes)
};

}  // namespace korvel
