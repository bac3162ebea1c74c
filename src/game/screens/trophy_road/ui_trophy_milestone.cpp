/*
 * Draws the milestone that the user's trophies fall into and counts pending trophies in one at a
 * time. AddValueChain starts on enabling or when OnUpdateBendingTrophies fires, and gives each
 * step to CountInTrophies. OnUpdateElo leads to UpdateUI, which picks the milestone, places its
 * marks and fills the bar. Popups open on events of GameManager and CollectionManager, whose
 * handlers wait a frame first. currentTrophyMilestone points into the config, and the marks and
 * the fill are measured against it, so it has to be set before they are drawn.
 */
#include "game/screens/trophy_road/ui_trophy_milestone.h"

#include "engine/tween/tweens.h"
#include "game/model/config/game_config.h"
#include "game/screens/lobby/ui_manager.h"
#include "game/screens/trophy_road/ui_complete_milestone.h"
#include "game/screens/trophy_road/ui_unlock_new_troop.h"

namespace brontel {

namespace {

constexpr double kRedrawDelay = 0.3;
// The trophies fly in from the result screen meanwhile.
constexpr double kCountDelay = 1.5;
constexpr int kCountMilliseconds = 2000;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kShakeStrength = 10;

// The first that ends above these trophies, else the last.
const ProgressConfig::TrophyMilestone& MilestoneAhead(int trophies) {
  // With ends at 100 and 200, 99 trophies give the first milestone, 100 the second, and 200 or
  // more the second again. This relies on the road being in ascending order.
  const auto& road = GameConfig::Ins()->progressConfig.TrophyMilestones;
  const auto ahead = std::ranges::find_if(road, [trophies](const auto& milestone) { return milestone.To > trophies; });
  return ahead == road.end() ? road.at(road.size() - 1) : *ahead;
}

// Null for an empty slot, and for a troop that the user has.
const ProgressConfig::SubMilestoneReward* OpenReward(int rewardId) {
  const auto* reward = rewardId < 0 ? nullptr : GameConfig::Ins()->GetSubMilestoneReward(rewardId);
  return reward && !CollectionManager::Ins()->IsOwnTroop(reward->TroopClass) ? reward : nullptr;
}

bool ReachesReward(int from, int to) {
  const auto& milestone = MilestoneAhead(from);
  // From 95 to 105 crosses an end at 100. On the last milestone the user may already be at or past
  // the end, and then it doesn't count again.
  return (from < milestone.To && milestone.To <= to) ||
         std::ranges::any_of(milestone.SubMilestones, [to](const auto& mark) {
           // A mark passed earlier counts as well while one of its troops is not owned.
           return mark.Trophy <= to && std::ranges::any_of(mark.RewardIds, OpenReward);
         });
}

}  // namespace

void UITrophyMilestone::OnEnabled() {
  AddValueChain();
  const auto game = GameManager::Ins();
  game->OnUpdateElo.Add(this, &UITrophyMilestone::UpdateUI);
  game->OnCompleteMilestone.Add(this, &UITrophyMilestone::ShowCompleteMilestonePopup);
  game->OnUpdateBendingTrophies.Add(this, &UITrophyMilestone::AddValueChain);
  CollectionManager::Ins()->OnPrepareUnlockTroop.Add(this, &UITrophyMilestone::ShowUnlockNewTroopPopup);
  UpdateUI();
}

void UITrophyMilestone::OnDisabled() {
  if (const auto game = GameManager::Ins()) {
    game->OnUpdateElo.RemoveAllOf(this);
    game->OnCompleteMilestone.RemoveAllOf(this);
    game->OnUpdateBendingTrophies.RemoveAllOf(this);
  }
  if (const auto collection = CollectionManager::Ins()) collection->OnPrepareUnlockTroop.RemoveAllOf(this);
}

Task<> UITrophyMilestone::UpdateUI() {
  // The trophies are read after the wait, so updates that overlap draw the count of that moment,
  // not that of their event.
  co_await RealSeconds(kRedrawDelay);
  UpdateTrophyMilestone();
  valueText->SetText(std::to_string(GameManager::Ins()->UserElo()));
  milestoneValueText->SetText(std::to_string(currentTrophyMilestone->To));
}

void UITrophyMilestone::UpdateTrophyMilestone() {
  const int elo = GameManager::Ins()->UserElo();
  // The old milestone is null on the first call, which therefore refreshes the bar too.
  const auto* before = std::exchange(currentTrophyMilestone, &MilestoneAhead(elo));
  UpdateProgressBarIndicators();
  if (before != currentTrophyMilestone) RefreshProgressBar();
  fillArea->SetFillAmount(ShareOf(elo));
}

float UITrophyMilestone::ShareOf(int trophies) const {
  const auto& milestone = *currentTrophyMilestone;
  // For a milestone from 200 to 400, 250 trophies give 50 / 200 = 0.25. To has to lie above From.
  return static_cast<float>(trophies - milestone.From) / static_cast<float>(milestone.To - milestone.From);
}

void UITrophyMilestone::UpdateProgressBarIndicators() {
  const auto& marks = currentTrophyMilestone->SubMilestones;
  // Indicators are not destroyed here, just hidden: after a milestone with three marks, one with
  // two leaves the third inactive for later use.
  while (indicatorList.size() < marks.size())
    indicatorList.emplace_back(indicatorTemplate.Instantiate<UIProgressBarIndicator>(indicatorContainer));
  for (std::size_t i = 0; i < indicatorList.size(); ++i) {
    UIProgressBarIndicator& indicator = *indicatorList[i];
    indicator.GetNode().SetActive(i < marks.size());
    if (i >= marks.size()) continue;
    indicator.GetNode().SetAnchoredPosition({indicatorContainer->Size().x * ShareOf(marks[i].Trophy), 0});
    indicator.SetTrophy(marks[i].Trophy);
    ShowRewards(indicator, marks[i]);
  }
}

void UITrophyMilestone::ShowRewards(UIProgressBarIndicator& indicator,
                                    const ProgressConfig::TrophySubMilestone& mark) const {
  for (int slot = 0; slot < UIProgressBarIndicator::kSlots; ++slot) {
    const auto* reward = OpenReward(mark.RewardIds[slot]);
    // The slot has to be filled before SetReward, which uses its button unchecked.
    if (reward) indicator.CreateReward(slot, rewardTemplates[slot]);
    indicator.SetActiveReward(slot, reward != nullptr);
    if (reward) indicator.SetReward(slot, *reward, mark.Trophy);
  }
}

// Enabled anew, a button that has burst is whole again for its next troop.
Task<> UITrophyMilestone::RefreshProgressBar() {
  indicatorContainer->SetActive(false);
  co_await NextFrame();
  indicatorContainer->SetActive(true);
}

Task<> UITrophyMilestone::AddValueChain() {
  const auto game = GameManager::Ins();
  const int pending = game->GetBendingTrophies();
  // Pending trophies stay stored while collecting isn't allowed. Zero has to stop here, as the
  // step length below divides by the count.
  if (isCounting || pending == 0 || !game->UnitCollectable) co_return;
  isCounting = true;
  if (playButton) playButton->SetInteractable(!ReachesReward(game->UserElo(), game->UserElo() + pending));
  co_await RealSeconds(kCountDelay);

  tween::Scale(*uiCurrencyLayoutRect, kSwellScale, kSwellSeconds).SetEase(Ease::InSine);
  tween::ShakePosition(*uiCurrencyLayoutRect, Vec2(kShakeStrength), kCountMilliseconds / 1000.0f, 2)
      .SetEase(Ease::OutSine);
  const int steps = std::abs(pending);
  // Thirty trophies take 2000 / 30 = 66 ms each, 1980 ms in all; above 2000 trophies the wait
  // rounds down to 0.
  const int stepMilliseconds = kCountMilliseconds / steps;
  for (int step = 0; step < steps; ++step) {
    co_await RealMilliseconds(stepMilliseconds);
    Guarded("Counting a trophy", [&] { game->CountInTrophies(pending < 0 ? -1 : 1); });
  }

  // Reset while isCounting is still true, so a call of AddValueChain from here returns at once.
  game->SetBendingTrophies(0);
  isCounting = false;
  if (playButton) playButton->SetInteractable(true);
  game->SaveElo();
  tween::Scale(*uiCurrencyLayoutRect, 1, kSwellSeconds).SetEase(Ease::InSine);
}

// The argument is a copy, since the coroutine goes on after its caller has returned.
Task<> UITrophyMilestone::ShowCompleteMilestonePopup(GameManager::CompleteMilestoneEventArgs completed) {
  co_await NextFrame();
  const auto& milestone = GameConfig::Ins()->progressConfig.TrophyMilestones.at(completed.MilestoneIndex);
  UIManager::ShowPopup("CompleteMilestone")
      .GetNode()
      .Get<UICompleteMilestone>()
      ->SetReward(milestone.CompleteMilestoneReward);
}

Task<> UITrophyMilestone::ShowUnlockNewTroopPopup(CollectionManager::UnlockTroopEventArgs unlock) {
  co_await NextFrame();
  UIManager::ShowPopup("UnlockNewTroop")
      .GetNode()
      .Get<UIUnlockNewTroop>()
      ->SetTroop(GameConfig::Ins()->RequireTroopConfig(unlock.troopClass));
}

}  // namespace brontel
