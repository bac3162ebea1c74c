/*
 * Keeps the player's state of each track in step with the catalogue and turns a successful change
 * into a scoped notification and an event. A call looks its track up and lets the track decide
 * whether anything changes; only then is it announced. The events also reach this class's own
 * handlers, attached in OnLoad, which pass the change on to the cloud document. Only the claim
 * path calls Save itself.
 */
#include "economy/progress/user_progress.h"

#include "economy/common/map_helpers.h"
#include "economy/common/scopes.h"

namespace korvel {

void UserProgress::OnLoad() {
  KeepOnly(groups, [](const StatProgressGroup& track) { return track.Detail() != nullptr; });
  // try_emplace leaves the saved state of a known track alone, so only tracks new to the catalogue
  // start fresh.
  for (const auto& track : StatProgressAsset::Ins()->groups)
    groups.try_emplace(track->id, std::make_shared<StatProgressGroup>(*track));
  onPremiumUnlocked.Add(this, &UserProgress::OnPremiumUnlocked);
  onClaimed.Add(this, &UserProgress::OnClaimed);
  onUnlocked.Add(this, &UserProgress::OnUnlocked);
  onReset.Add(this, &UserProgress::OnReset);
}

std::shared_ptr<StatProgressGroup> UserProgress::FindGroup(int trackId) const { return ValueOrNull(groups, trackId); }

void UserProgress::Announce(StatProgressGroup& track, const Event<StatProgressGroup&>& event) {
  DirtyAndNotify({IdScope(track.Id())});
  event(track);
}

void UserProgress::UnlockProgress(int trackId, const std::shared_ptr<ProgressDetail>& milestone) {
  const auto track = FindGroup(trackId);
  if (track && milestone && track->UpdateRewardCanClaim(*milestone)) Announce(*track, onUnlocked);
}

void UserProgress::UnlockProgresses(int trackId, const SharedList<ProgressDetail>& milestones, bool premium) {
  const auto track = FindGroup(trackId);
  if (!track || (premium && !track->PaidPremium())) return;
  bool unlockedAny = false;
  // The |= does not short-circuit: every milestone is tried even after one has succeeded, and a
  // single announcement then covers them all.
  for (const auto& milestone : milestones) unlockedAny |= track->UpdateRewardCanClaim(*milestone, premium);
  if (unlockedAny) Announce(*track, onUnlocked);
}

bool UserProgress::UnlockPremium(int trackId) {
  const auto track = FindGroup(trackId);
  if (!track || !track->UnlockPremium()) return false;
  Announce(*track, onPremiumUnlocked);
  return true;
}

void UserProgress::ClaimReward(int trackId, const std::shared_ptr<ProgressDetail>& milestone, bool premium) {
  ClaimAndReturnConsumedRewards(trackId, milestone, premium);
}

std::optional<ConsumedRewards> UserProgress::ClaimAndReturnConsumedRewards(
    int trackId, const std::shared_ptr<ProgressDetail>& milestone, bool premium) {
  const auto track = FindGroup(trackId);
  const ConsumedRewards* shared = track && milestone ? track->ClaimReward(*milestone, premium) : nullptr;
  if (!shared) return std::nullopt;
  // A copy, so that what is returned does not depend on what the handlers and the save below do to
  // the shared result.
  ConsumedRewards granted = *shared;
  DirtyAndNotify({IdScope(trackId)});
  onClaimed(*track, premium);
  Save();
  return granted;
}

std::shared_ptr<StatProgressGroup> UserProgress::ResetGroup(int trackId) {
  const auto track = FindGroup(trackId);
  if (!track) return nullptr;
  track->Reset();
  Announce(*track, onReset);
  return track;
}

}  // namespace korvel
