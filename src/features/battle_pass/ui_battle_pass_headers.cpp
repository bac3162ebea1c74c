/*
 * Three observers of the battle pass record fill the parts of its header: progress, season and
 * premium offer. Progress subscribes while it is enabled, whereas the other two subscribe once, on
 * their first frame.
 */
#include "features/battle_pass/ui_battle_pass_headers.h"

#include "content/catalogues/arena_asset.h"
#include "core/text/string_ext.h"
#include "economy/common/scopes.h"
#include "economy/progress/user_arena.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

// The pass counts a gain of its stat only after that stat's observers have been told, so the pass is watched too.
void UIBattlePassProgress::OnEnabled() {
  UserData::Ins().Subscribe(this, {IdScope(ArenaAsset::Ins()->requireStatId)});
  UserArena::Ins().Subscribe(this);
}

void UIBattlePassProgress::OnDisabled() {
  UserData::Ins().Unsubscribe(this);
  UserArena::Ins().Unsubscribe(this);
}

void UIBattlePassProgress::OnNotify(IObservable&, const Scopes&) {
  const UserArena& arena = UserArena::Ins();
  levelText->SetText(std::to_string(arena.Level()));
  progress->SetProgress(arena.EXP(), arena.Require());
  // Experience can exceed the requirement, and the label must not go negative: 130 of 100 gives 0,
  // not -30.
  const int remaining = std::max(0, arena.Require() - arena.EXP());
  // A label without a term gets the whole text from here; one with a term keeps its own text and
  // only takes the number.
  if (requireText->term.empty()) {
    requireText->SetText(StringExt::Format(StringExt::ToLocalized(ArenaAsset::Ins()->requireDescription), remaining));
  } else {
    requireText->SetParameter("progress", std::to_string(remaining));
  }
}

void UIBattlePassSeason::OnFirstFrame() { UserArena::Ins().Subscribe(this); }

void UIBattlePassSeason::Refresh() {
  // Comes before the check of `seasonText`, so the countdown also starts where there is no season
  // label. Both are optional.
  if (countDownTime) countDownTime->StartWithDuration(static_cast<float>(UserArena::Ins().LastSeconds()));
  if (!seasonText) return;
  const std::string season = std::to_string(UserArena::Ins().Season());
  seasonText->term.empty() ? seasonText->SetText("Season " + season) : seasonText->SetParameter("season", season);
}

void UIBattlePassOffer::OnFirstFrame() { UserArena::Ins().Subscribe(this); }

void UIBattlePassOffer::OnNotify(IObservable&, const Scopes&) {
  const bool owned = UserArena::Ins().PaidPremium();
  // Exactly one of the two nodes is active after each notification.
  offerNode->SetActive(!owned);
  ownedNode->SetActive(owned);
}

}  // namespace korvel
