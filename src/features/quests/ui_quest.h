#pragma once

#include "content/typed_ids.h"
#include "economy/quests/quest.h"
#include "engine/controls/button.h"
#include "engine/controls/progressor.h"
#include "engine/draw/label.h"
#include "ui/lists/base_ui_data.h"
#include "ui/progress/ui_progress_bar.h"
#include "ui/rewards/ui_reward_detail.h"

namespace korvel {

// One quest, with its progress, its reward and the buttons that claim it and lead to it. Each part is optional.
class UIQuest : public BaseUIData<std::shared_ptr<Quest>>, public IObserver {
 public:
  const std::shared_ptr<Quest>& GetQuest() const { return quest; }
  void SetData(const std::shared_ptr<Quest>& data) override;
  virtual void UpdateUI();
  virtual void DoClaim();
  virtual void DoNavigation();

  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // For a row that stands alone.
  QuestId questId;
  Ref<Label> nameText;
  Ref<Label> descriptionText;
  Ref<Label> pointRewardText;
  Ref<Progressor> progressor;
  Ref<UIRewardDetail> rewardsContainer;
  Ref<Button> claimButton;
  Ref<Button> navigationButton;
  bool hideClaimButtonWhenInProgress = false;
  bool hideClaimButtonWhenClaimed = false;
  Ref<Node> claimedNode;
  Ref<Node> inProgressNode;
  Ref<UIProgress> progress;
  // Otherwise the claim is left to whoever hears `onQuestClaimed`.
  bool AutoConsumeReward = true;
  // Before the record's claim.
  Handler<UIQuest&> onQuestClaimed;

 private:
  void ShowProgress() const;
  void ShowState() const;

  std::shared_ptr<Quest> quest;

  FIELDS(UIQuest, (BaseUIData), questId, nameText, descriptionText, pointRewardText, progressor, rewardsContainer,
         claimButton, navigationButton, hideClaimButtonWhenInProgress, hideClaimButtonWhenClaimed, claimedNode,
         inProgressNode, progress, AutoConsumeReward)
};

}  // namespace korvel
