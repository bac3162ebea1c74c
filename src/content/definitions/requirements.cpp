#include "content/definitions/requirements.h"

namespace korvel {

bool ActionParam::Satify(int value) const {
  if (type == ActionParamType::None) return true;
  if (type == ActionParamType::IntValue) return value >= content;
  return value == content || value == kNoId || content == kNoId;
}

bool ActionDetail::Accepts(const ActionData& action) const {
  return actionParams[0].Satify(action.arg1) && actionParams[1].Satify(action.arg2) &&
         actionParams[2].Satify(action.arg3);
}

bool ActionRequires::Satify(const ActionData& data) const {
  return std::ranges::any_of(actions, [&](const ActionDetail& action) { return action.Accepts(data); });
}

}  // namespace korvel
