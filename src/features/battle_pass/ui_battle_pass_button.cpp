/*
 * Keeps the bar and the level label behind the record on purpose. The `last` fields hold what was
 * shown last, a notification only redraws them, and `PlayAnim` runs the bar from them to the
 * values in `UserArena`. `playingAnim` keeps a second run from starting, and `Settle` ends a run
 * by adopting the record's values.
 */
#include "features/battle_pass/ui_battle_pass_button.h"

#include "content/catalogues/arena_asset.h"
#include "economy/progress/user_arena.h"
#include "engine/tween/tweens.h"

namespace korvel {
namespace {

constexpr float kFillSeconds = 1;

// A level without an entry of its own uses the final level's requirement.
int RequireOf(int level) {
  const auto entry = ArenaAsset::Ins()->FindLevel(level);
  return (entry ? entry : ArenaAsset::Ins()->finalLevel)->requireValue;
}

}  // namespace

void UIBattlePassButton::OnFirstFrame() {
  if (tokenCollect) {
    tokenCollect->OnStart.Add(this, &UIBattlePassButton::DisplayLastValue);
    tokenCollect->OnProcess.Add(this, [this](int count, float) {
      if (count == 1) PlayAnim();
    });
  }
  UserArena::Ins().Subscribe(this);
}

// No tokens fly for what was gained while the button was away.
void UIBattlePassButton::OnEnabled() {
  if (lastLevel == -1) return;
  DisplayLastValue();
  if (lastLevel != UserArena::Ins().Level() || lastEXP != UserArena::Ins().EXP()) PlayAnim();
}

void UIBattlePassButton::OnNotify(IObservable&, const Scopes&) {
  // The first notification has no older values to start from, and without `tokenCollect` no token
  // would start the animation, so the record's values are taken at once.
  if (lastLevel == -1 || !tokenCollect) Settle();
  highlightNode->SetActive(UserArena::Ins().HaveRewardCanClaim());
  DisplayLastValue();
}

void UIBattlePassButton::Settle() {
  const UserArena& arena = UserArena::Ins();
  fill.Kill();
  playingAnim = false;
  lastEXP = arena.EXP();
  lastLevel = arena.Level();
  lastRequire = arena.Require();
}

void UIBattlePassButton::DisplayLastValue() {
  // A running fill writes to the bar itself; drawing the old values now would make it jump back.
  if (playingAnim) return;
  levelText->SetText(std::to_string(lastLevel));
  progress->SetProgress(lastEXP, lastRequire);
}

void UIBattlePassButton::PlayAnim() {
  if (playingAnim || !GetNode().IsActiveInScene()) return;
  playingAnim = true;
  AnimateLevel(lastLevel, lastEXP, lastRequire);
}

void UIBattlePassButton::AnimateLevel(int level, int from, int require) {
  if (animSfx) animSfx->Play();
  // From level 3 at 40 of 100 to level 4 at 20, the bar first runs 40 to 100, then starts again
  // for level 4 and runs 0 to 20.
  const int to = level < UserArena::Ins().Level() ? require : UserArena::Ins().EXP();
  fill =
      tween::Between(this, from, to, kFillSeconds, [this, require](int exp) { progress->SetProgress(exp, require); });
  fill.OnComplete([this, level] {
    if (level < UserArena::Ins().Level()) {
      levelText->SetText(std::to_string(UserArena::Ins().Level()));
      return AnimateLevel(level + 1, 0, RequireOf(level + 1));
    }
    // Several quests are claimed in one visit, and each goes on from where the last has left the bar.
    Settle();
    DisplayLastValue();
  });
}

}  // namespace korvel
