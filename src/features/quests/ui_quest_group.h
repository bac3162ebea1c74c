#pragma once

#include "core/audio/sound_effect_player.h"
#include "engine/draw/image.h"
#include "features/quests/ui_quest.h"
#include "features/quests/ui_quest_point_progress.h"
#include "ui/countdown/ui_count_down_time.h"

namespace korvel {

// The quests of one group, the time until they are drawn anew, and their points. Each part is optional.
class UIQuestGroup : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  QuestGroupId groupId;
  // Its first row is the template of the others.
  Ref<Node> questContainer;
  Ref<UICountDownTime> refeshTimeText;
  // What can be claimed comes first, then what is nearest to done, and what has been claimed last.
  bool statusSorting = false;
  bool autoConsumeReward = true;
  Ref<UIQuestPointProgress> pointProgress;
  // Copies of it fly to it from a claimed quest, one for each point.
  Ref<Image> pointImage;
  Ref<SoundEffectPlayer> pointSfx;
  bool destroyRedundant = false;
  Event<UIQuest&> onQuestClaimed;

 protected:
  virtual void OnGroupRefeshed();
  virtual void OnGroupUpdated();
  virtual void OnQuestClaimed(UIQuest& row);
  virtual void OnPointUpdated(int last, int current);

 private:
  void SortRows() const;
  void LaunchPoint(Vec2 from, float delay);

  Ref<UIQuest> questClaimed;
  UIListContainer<std::shared_ptr<Quest>, UIQuest> listContainer;
  std::shared_ptr<QuestGroup> questGroup;

  FIELDS(UIQuestGroup, (Component), groupId, questContainer, refeshTimeText, statusSorting, autoConsumeReward,
         pointProgress, pointImage, pointSfx, destroyRedundant)
};

}  // namespace korvel
