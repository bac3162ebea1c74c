/*
 * Binds a row to one quest, found by id or handed over through SetData, and redraws it on the
 * quest's notices. UpdateUI sets the texts and the reward, then ShowProgress and ShowState do the
 * bars, buttons and nodes. A claim first goes to the handler and then, if AutoConsumeReward is
 * set, to the record.
 */
#include "features/quests/ui_quest.h"

#include <algorithm>

#include "core/text/composite_format.h"
#include "economy/quests/user_quest.h"
#include "playerdata/triggers/navigation_handler.h"

namespace korvel {

void UIQuest::OnFirstFrame() {
  if (claimButton) claimButton->onClick.Add(this, &UIQuest::DoClaim);
  if (navigationButton) navigationButton->onClick.Add(this, &UIQuest::DoNavigation);
}

void UIQuest::OnEnabled() {
  // A set id is looked up at each enabling, and the result replaces a quest given through SetData.
  if (questId != kNoId) quest = UserQuest::Ins().Find(questId);
  if (quest) quest->Subscibe(this);
}

void UIQuest::OnDisabled() {
  if (quest) quest->Unsubcribe(this);
}

void UIQuest::SetData(const std::shared_ptr<Quest>& data) {
  if (quest) quest->Unsubcribe(this);
  quest = data;
  quest->Subscibe(this);
}

void UIQuest::UpdateUI() {
  const auto detail = quest->Detail();
  // Texts such as "Reach {[value]} trophies" name the target, grouped as the other counts are.
  const std::string target = ToText(quest->RequireValue(), "N0");
  if (nameText) {
    nameText->SetTerm(detail->displayName);
    nameText->SetParameter("value", target);
  }
  if (descriptionText) {
    descriptionText->SetTerm(detail->description);
    descriptionText->SetParameter("value", target);
  }
  if (pointRewardText && detail->pointEnabled) pointRewardText->SetText(std::to_string(detail->point));
  if (const auto reward = quest->Reward(); reward && rewardsContainer) rewardsContainer->SetData(reward);
  ShowProgress();
  ShowState();
}

void UIQuest::ShowProgress() const {
  const std::int64_t target = quest->RequireValue();
  const std::int64_t value = quest->Progress().value;
  // This one gets the raw value against the target: 4 of 1 arrives as 4, while the bar below is
  // capped.
  if (progressor) {
    progressor->SetMin(0);
    progressor->SetMax(static_cast<float>(target));
    progressor->SetValue(static_cast<float>(value));
  }
  // A goal passed several times over reads as done, "1 / 1" rather than "4 / 1".
  if (progress) progress->SetProgress(target > 0 ? std::min(value, target) : value, target);
}

void UIQuest::ShowState() const {
  const bool done = quest->CanClaim();
  const bool claimed = quest->Claimed();
  if (claimButton) {
    claimButton->SetInteractable(done && !claimed);
    // With both flags set the button shows only while the quest is done and unclaimed; with
    // neither it stays visible, though disabled outside that state.
    claimButton->GetNode().SetActive((done || !hideClaimButtonWhenInProgress) &&
                                     !(claimed && hideClaimButtonWhenClaimed));
  }
  if (claimedNode) claimedNode->SetActive(claimed);
  if (inProgressNode) inProgressNode->SetActive(!done);
  if (navigationButton) {
    navigationButton->GetNode().SetActive(quest->Detail()->isNavigation);
    navigationButton->SetInteractable(!done);
  }
}

void UIQuest::DoClaim() {
  // The claim may give this row another quest.
  const auto claimed = quest;
  // Checked here too, since DoClaim can be called without the button.
  if (!claimed->CanClaim() || claimed->Claimed()) return;
  onQuestClaimed(*this);
  // Read after the handler has run, so the handler can still change it; the claim goes to the
  // quest held before.
  if (AutoConsumeReward) UserQuest::DoClaim(claimed, 1);
}

void UIQuest::DoNavigation() {
  if (quest->Detail()->isNavigation) NavigationHandler::Ins()->DoNavigate(quest->Detail()->navigationId);
}

}  // namespace korvel
