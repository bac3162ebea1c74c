#pragma once

#include "ui/collect/collect_handler.h"
#include "ui/player/user_labels.h"

namespace korvel {

// Watches an int stat, queues its rises itself and counts the label, if there is one, up as the units land.
class CollectStatHandler : public CollectHandler {
 public:
  CollectStatHandler() : CollectHandler(CollectType::Stat) {}

  void PlayAnim() override;
  void OnAnimDone(int count, float percent) override;

  void OnEnabled() override;
  void OnDisabled() override;

  Ref<UIUserStat> uiUserStat;
  // The label's stat, if it has one, takes its place.
  UserStatId statId;

 private:
  void OnStatChanged();
  Routine QueueRise();

  int currentValue = 0;
  int lastValue = 0;
  int diff = 0;

  FIELDS(CollectStatHandler, (CollectHandler), uiUserStat, statId)
};

}  // namespace korvel
