#include "game/screens/match/matchmaking/ui_match_making_view.h"

#include "engine/flow/messages.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/sound/sound_manager.h"
#include "game/screens/match/native_ad_slot.h"

namespace brontel {
namespace {

constexpr float kSlowDownSeconds = 1.6f;
// How far the opponent's plate rolls past the mark before it bounces back.
constexpr float kOvershoot = 150;
constexpr float kBounceSeconds = 1;
constexpr int kDotSteps = 4;

}  // namespace

void UIMatchMakingView::OnShow() {
  BaseView::OnShow();
  SoundManager::Ins()->StopBGM();
  GameManager& game = *GameManager::Ins();
  game.EnsureOpponent();
  uiPlayerContainer->SetPlayerProfile(game.UserIcon(), game.UserName());

  loadingStartTime = ScaledTime();
  movementSpeed = originalMovementSpeed;
  isRolling = true;
  SetOffset(0);
  SetOpponents(0);
  StopAllRoutines();
  Search();
  ShowNativeAds();
}

void UIMatchMakingView::OnHide() {
  tween::Kill(this);
  isRolling = false;
  nativeAds->SetActive(false);
}

Routine UIMatchMakingView::ShowNativeAds() {
  nativeAds->SetActive(false);
  co_await RealSeconds(kNativeAdDelay);
  OpenNativeAdSlot(*nativeAds);
}

Routine UIMatchMakingView::Search() {
  co_await RealSeconds(slideShowDuration);
  co_await Until([] { return GameManager::Ins()->GetOpponentProfile() != nullptr; });
  co_await tween::Field(*this, movementSpeed, slowdownMovementSpeed, kSlowDownSeconds).SetEase(Ease::InOutSine);
  co_await StopAtOpponent();
  GameEvents::Send(GameConfig::Ins()->gameEventNameConfig.FoundOpponent);
}

Routine UIMatchMakingView::StopAtOpponent() {
  const int stopIndex = SlotCount() - 2;
  const float mark = -SlotWidth() * static_cast<float>(stopIndex);
  // The plate changes while it is out of sight.
  co_await Until([this, mark] { return offset >= mark + SlotWidth(); });
  uiOpponentContainers[stopIndex]->SetPlayerProfile(stopIndex, *GameManager::Ins()->GetOpponentProfile());
  co_await Until([this, mark] { return offset <= mark - kOvershoot; });

  isRolling = false;
  loadingLabel->SetText("");
  SoundManager::Ins()->PlaySound(SoundManager::Ins()->MatchFoundSound);
  co_await tween::Between(this, offset, mark, kBounceSeconds, [this](float value) {
    SetOffset(value);
  }).SetEase(Ease::OutBounce);
}

void UIMatchMakingView::OnFrame() {
  if (!isRolling) return;
  UpdateLoadingLabel();
  UpdateOpponents();
}

void UIMatchMakingView::UpdateLoadingLabel() const {
  const auto dots = static_cast<std::size_t>((ScaledTime() - loadingStartTime) * kDotSteps) % kDotSteps;
  loadingLabel->SetText(Localization::Translate(baseLoading) + std::string(dots, '.'));
}

void UIMatchMakingView::UpdateOpponents() {
  const float width = SlotWidth();
  float next = offset - movementSpeed * DeltaTime();
  if (std::floor(next / width) != std::floor(offset / width)) {
    SoundManager::Ins()->PlaySound(SoundManager::Ins()->MatchMakingRollSound);
  }
  // The first plate takes over from the last one, unseen.
  if (const float length = width * static_cast<float>(SlotCount() - 1); next < -length) {
    next += length;
    SetOpponents(uiOpponentContainers.back()->GetPlayerProfileIndex());
  }
  SetOffset(next);
}

void UIMatchMakingView::SetOpponents(int firstProfileIndex) const {
  std::vector<UserProfilePtr> profiles = GameManager::Ins()->GetRecentUserProfiles();
  if (profiles.empty()) profiles.push_back(GameManager::Ins()->GetUserProfile());
  for (int slot = 0; slot < SlotCount(); ++slot) {
    const int index = (firstProfileIndex + slot) % static_cast<int>(profiles.size());
    uiOpponentContainers[slot]->SetPlayerProfile(index, *profiles[index], GameConfig::Ins()->GetIconSprite(index));
  }
}

void UIMatchMakingView::SetOffset(float value) {
  offset = value;
  for (const Ref<UIPlayerContainer>& plate : uiOpponentContainers) plate->GetNode().SetAnchoredPosition({offset, 0});
}

}  // namespace brontel
