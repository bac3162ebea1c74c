/*
 * Runs the search for an opponent as one routine beside a per-frame roll of the plates. The
 * routine waits for a profile, slows the roll, puts the profile on the stop plate and lets that
 * plate bounce onto the mark before it announces the opponent. OnFrame moves the shared offset
 * until the bounce takes it over, and also counts the time that can end the search. Hiding the
 * view stops both.
 */
#include "game/screens/match/matchmaking/ui_match_making_view.h"

#include <algorithm>

#include "engine/flow/messages.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/sound/lobby_mix.h"
#include "game/model/sound/sound_manager.h"
#include "game/screens/vip/native_ads_slot.h"

namespace brontel {
namespace {

constexpr float kSlowDownSeconds = 1.6f;
// How far the opponent's plate rolls past the mark before it bounces back.
constexpr float kOvershoot = 150;
constexpr float kBounceSeconds = 1;
constexpr int kDotSteps = 4;
// Keeps the widest phrase from counting as too wide for its box when measures round.
constexpr float kDotsSlack = 4;

}  // namespace

void UIMatchMakingView::OnShow() {
  BaseView::OnShow();
  SoundManager::Ins()->StopBGM();
  LobbyMix::Leave();
  // A second show without a hide between them still quiets the lobby, but must not restart a
  // search that is under way.
  if (std::exchange(isShowing, true)) return;
  GameManager& game = *GameManager::Ins();
  game.EnsureOpponent();
  uiPlayerContainer->SetPlayerProfile(game.UserIcon(), game.UserName());

  loadingStartTime = ScaledTime();
  searchedSeconds = 0;
  movementSpeed = originalMovementSpeed;
  isRolling = true;
  SetOffset(0);
  SetOpponents(0);
  searching = Search();
  RevealNativeAdsSlot(*this, nativeAds);
}

void UIMatchMakingView::OnHide() {
  searching.Stop();
  tween::Kill(this);
  isShowing = isRolling = false;
  nativeAds->SetActive(false);
}

// The profile is looked up again after the wait, so one that arrives just as the time runs out
// still counts. The later steps dereference it and rely on this check.
Routine UIMatchMakingView::Search() {
  co_await EndSlideShowDelay();
  if (!GameManager::Ins()->GetOpponentProfile()) {
    GiveUp();
    co_return;
  }
  co_await tween::Field(*this, movementSpeed, slowdownMovementSpeed, kSlowDownSeconds).SetEase(Ease::InOutSine);
  co_await TriggerStop();
  co_await StopAtOpponent();
  GameEvents::Send(GameConfig::Ins()->gameEventNameConfig.FoundOpponent);
}

// Both waits run from the same start: with the defaults the roll lasts at least 3 seconds, and a
// search without a result ends at about 20, not 23. The count grows only in OnFrame while the
// plates roll.
Routine UIMatchMakingView::EndSlideShowDelay() {
  co_await RealSeconds(slideShowDuration);
  co_await Until(
      [this] { return GameManager::Ins()->GetOpponentProfile() != nullptr || searchedSeconds >= searchLimitSeconds; });
}

void UIMatchMakingView::GiveUp() const {
  LogWarning("No opponent was found in {} s", searchLimitSeconds);
  GameEvents::Send(cancelEvent);
  GameEvents::Send(noConnectionEvent);
}

// With four plates 300 wide, the stop plate is number 2, its offset is -600, and this waits for an
// offset of -300 or more. The plate is then at least one width short of the mark. From there the
// roll reaches the stop without wrapping, and a wrap would overwrite the plate with a listed
// profile.
Routine UIMatchMakingView::TriggerStop() {
  co_await Until([this] { return offset >= StopOffset() + SlotWidth(); });
  SetOpponent(StopIndex(), *GameManager::Ins()->GetOpponentProfile());
}

// In the same example the roll runs on to -750 and bounces back to -600. The wrap comes only
// beyond -900, so a frame has to land between the two; the slower speed helps with that.
Routine UIMatchMakingView::StopAtOpponent() {
  co_await Until([this] { return offset <= StopOffset() - kOvershoot; });
  // OnFrame must let go of the offset here, or it would keep moving the plates against the bounce.
  isRolling = false;
  loadingLabel->SetText("");
  SoundManager::Ins()->PlaySound(SoundManager::Ins()->MatchFoundSound);
  co_await tween::Between(this, offset, StopOffset(), kBounceSeconds, [this](float value) {
    SetOffset(value);
  }).SetEase(Ease::OutBounce);
}

void UIMatchMakingView::OnFrame() {
  if (!isRolling) return;
  searchedSeconds += RealDeltaTime();
  UpdateLoadingLabel();
  UpdateOpponents();
}

void UIMatchMakingView::UpdateLoadingLabel() const {
  // Four steps a second, cycling through 0 to 3 dots: after 0.6 seconds the product is 2.4, which
  // gives two dots.
  const auto dots = static_cast<std::size_t>((ScaledTime() - loadingStartTime) * kDotSteps) % kDotSteps;
  const std::string phrase = Localization::Translate(baseLoading);
  // The label reads from the left of a box as wide as the phrase with all its dots, which stays centred: so the
  // phrase stands still while the dots come and go.
  loadingLabel->SetText(phrase + std::string(kDotSteps - 1, '.'));
  Node& box = loadingLabel->GetNode();
  box.SetSize({std::min(loadingLabel->PreferredWidth() + kDotsSlack, box.Parent()->Size().x), box.Size().y});
  loadingLabel->SetText(phrase + std::string(dots, '.'));
}

void UIMatchMakingView::UpdateOpponents() {
  const float width = SlotWidth();
  float next = offset - movementSpeed * DeltaTime();
  // A sound plays for each frame in which the offset crosses a plate's edge, such as from -290 to
  // -310 with plates 300 wide.
  if (std::floor(next / width) != std::floor(offset / width)) {
    SoundManager::Ins()->PlaySound(SoundManager::Ins()->MatchMakingRollSound);
  }
  // The first plate takes over from the last one, unseen.
  if (const float length = width * static_cast<float>(SlotCount() - 1); next < -length) {
    // Adding the length instead of going back to 0 keeps the distance already rolled past the end:
    // -905 becomes -5 when the length is 900. The first plate then takes the last one's profile,
    // so the picture does not jump.
    next += length;
    SetOpponents(GetOpponentProfileIndex(-1));
  }
  SetOffset(next);
}

void UIMatchMakingView::SetOpponents(int firstProfileIndex) const {
  for (int slot = 0; slot < SlotCount(); ++slot) SetOpponent(slot, firstProfileIndex + slot);
}

// Place numbers go round the list, so with five recent profiles 7 means 2. With an empty list
// every plate shows the user's own profile, which also avoids a remainder by zero.
void UIMatchMakingView::SetOpponent(int slot, int profileIndex) const {
  const GameManager& game = *GameManager::Ins();
  const auto& recent = game.GetRecentUserProfiles();
  if (recent.empty()) return SetOpponent(slot, *game.GetUserProfile());
  const int index = profileIndex % static_cast<int>(recent.size());
  Plate(slot).SetPlayerProfile(index, *recent[index], GameConfig::Ins()->GetIconSprite(index));
}

// No picture is passed, so the profile's own icon is used. The slot number merely fills the index.
void UIMatchMakingView::SetOpponent(int slot, const UserProfileData& profile) const {
  Plate(slot).SetPlayerProfile(slot, profile);
}

void UIMatchMakingView::SetOffset(float value) {
  offset = value;
  for (const Ref<UIPlayerContainer>& plate : uiOpponentContainers) plate->GetNode().SetAnchoredPosition({offset, 0});
}

}  // namespace brontel
