/*
 * Turns rises of one stat into collect requests and counts its label up as the units land.
 * OnStatChanged keeps the old and new values and their difference, QueueRise adds the request a
 * frame later, and OnAnimDone uses those values to work out the text.
 */
#include "ui/collect/collect_stat_handler.h"

#include "content/base/base_data.h"
#include "core/text/composite_format.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void CollectStatHandler::OnEnabled() {
  // Chosen before the base class subscribes, since that can call PlayAnim at once and PlayAnim
  // looks requests up by statId.
  if (uiUserStat && uiUserStat->stat != kNoId) statId = uiUserStat->stat;
  CollectHandler::OnEnabled();
  if (statId == kNoId) return;
  currentValue = lastValue = UserData::Stat(statId).AsInt();
  UserData::Ins().Subscribe(statId.ToString(), {this, &CollectStatHandler::OnStatChanged}, true);
}

void CollectStatHandler::OnDisabled() {
  CollectHandler::OnDisabled();
  if (statId != kNoId) UserData::Ins().Unsubscribe(statId.ToString(), {this, &CollectStatHandler::OnStatChanged});
}

void CollectStatHandler::OnStatChanged() {
  lastValue = std::exchange(currentValue, UserData::Stat(statId).AsInt());
  diff = currentValue - lastValue;
  // A request already waiting for this stat, perhaps queued by another counter, stops a second one
  // for the same rise.
  if (diff <= 0 || !animConfig->IsActiveAndEnabled() || CollectingManager::Ins()->FindStat(statId, false)) return;
  if (uiUserStat) uiUserStat->UpdateText(std::to_string(lastValue));
  QueueRise();
}

Routine CollectStatHandler::QueueRise() {
  co_await NextFrame();
  CollectingManager::Ins()->AddRequest(CollectStat(statId, diff), true);
}

void CollectStatHandler::PlayAnim() {
  if (const auto request = CollectingManager::Ins()->FindStat(statId, true)) return DoPlay({*request});
  // Another counter of this stat may have taken the rise for which this one stepped back.
  if (uiUserStat && statId != kNoId && !animConfig->IsPlaying())
    uiUserStat->UpdateText(UserData::Stat(statId).ToString());
}

void CollectStatHandler::OnAnimDone(int count, float percent) {
  CollectHandler::OnAnimDone(count, percent);
  if (!uiUserStat) return;
  // Going from 40 to 55, a share of 0.2 shows 43. From 1 on the exact integer is shown, so shares
  // above 1 cannot overshoot.
  uiUserStat->UpdateText(percent >= 1 ? std::to_string(currentValue)
                                      : ToText(static_cast<float>(diff) * percent + static_cast<float>(lastValue)));
}

}  // namespace korvel
