#pragma once

#include <cstdint>

#include "content/definitions/action_definition.h"

// What quests and achievements ask for. The Satify tests look at an action's arguments only: the caller has already
// chosen by its id.
namespace korvel {

// The filter of one argument. An IntValue must be reached; any other type is an id, and -1 on either side matches.
struct ActionParam {
  bool Satify(int value) const;

  ActionParamType type = ActionParamType::None;
  int content = 0;
  std::string enumType;

  FIELDS(ActionParam, (), type, content, enumType)
};

struct ActionDetail {
  ActionDetail() = default;
  explicit ActionDetail(const ActionDefinition& definition) : id(definition.id) {}

  bool Accepts(const ActionData& action) const;

  int id = kNoId;
  std::array<ActionParam, kActionParamCount> actionParams;

  FIELDS(ActionDetail, (), id, actionParams)
};

struct ActionRequire {
  bool Satify(const ActionData& data) const { return action.Accepts(data); }

  ActionDetail action;
  int count = 1;

  FIELDS(ActionRequire, (), action, count)
};

// Any of several actions.
struct ActionRequires {
  bool Satify(const ActionData& data) const;

  std::vector<ActionDetail> actions;
  int count = 1;

  FIELDS(ActionRequires, (), actions, count)
};

struct StatRequireDetail {
  bool Satify(std::int64_t n) const { return n >= value; }

  int statId = kNoId;
  std::int64_t value = 1;

  FIELDS(StatRequireDetail, (), statId, value)
};

}  // namespace korvel
