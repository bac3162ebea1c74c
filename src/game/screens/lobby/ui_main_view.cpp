/*
 * Shows the battle deck, starts a match through a message, and feeds newly won card fragments into
 * the counter bit by bit. GameManager holds the data, and its events bring the view back to
 * UpdateData and CheckAddValue. The first showing after the first match also leads on to the
 * collection.
 */
#include "game/screens/lobby/ui_main_view.h"

#include <utility>

#include "engine/flow/messages.h"
#include "game/model/config/game_config.h"
#include "game/screens/vip/check_ads.h"

namespace brontel {

namespace {

constexpr int kFragmentShares = 10;
// With ten shares 0.15 seconds apart, the whole count ends about 4 seconds after the claim.
constexpr double kFirstShareDelay = 2.5;
constexpr double kShareInterval = 0.15;
constexpr double kCollectionDelay = 1.5;

}  // namespace

void UIMainView::OnEnabled() {
  const auto game = GameManager::Ins();
  UpdateData();
  playBtn->onClick.Add(this, &UIMainView::Play);
  game->OnUpdateUserData.Add(this, &UIMainView::UpdateData);
  // Picks up fragments that came while the view was disabled. The event below covers the later
  // ones.
  CheckAddValue();
  game->OnUpdateBendingCardFragments.Add(this, &UIMainView::CheckAddValue);
}

void UIMainView::OnDisabled() {
  if (playBtn) playBtn->onClick.RemoveAllOf(this);
  if (const auto game = GameManager::Ins()) {
    game->OnUpdateUserData.RemoveAllOf(this);
    game->OnUpdateBendingCardFragments.RemoveAllOf(this);
  }
}

void UIMainView::OnShow() {
  BaseView::OnShow();
  // Repeated calls do nothing until OnHide clears the flag.
  if (std::exchange(isShowed, true)) return;
  CheckAds::Ins()->CheckVip(true);
  // The tutorial flag is touched only once the first match has ended, so earlier showings do not
  // use it up.
  if (GameManager::Ins()->EndFirstMatch && !std::exchange(showCollectionTutorial, true)) NavigateToCollection();
}

void UIMainView::OnHide() {
  BaseView::OnHide();
  isShowed = false;
}

void UIMainView::UpdateData() {
  const PlayerData* player = GameManager::Ins()->GetPlayerData();
  if (!player) return;
  // Stops at the shorter of the two lists, so a deck with fewer troops leaves the other containers
  // as they were.
  for (std::size_t place = 0; place < std::min(uiTroopContainers.size(), player->battleDeck.size()); ++place) {
    uiTroopContainers[place]->SetTroop(GameConfig::Ins()->RequireTroopConfig(player->battleDeck[place].troopClass));
  }
}

void UIMainView::CheckAddValue() {
  if (const auto claim = GameManager::Ins()->ClaimCardFragments()) AddValueChain(*claim);
}

// In step with the icons that fly to the collection's tab.
Task<> UIMainView::AddValueChain(GameManager::FragmentClaim claim) {
  co_await RealSeconds(kFirstShareDelay);
  int remaining = claim.amount;
  for (int sharesLeft = kFragmentShares; sharesLeft > 0; --sharesLeft) {
    co_await RealSeconds(kShareInterval);
    // Dividing by the shares left spreads the remainder over the last ones: 23 fragments go as
    // seven shares of 2 and three of 3. The last share divides by 1, so the sum is exact.
    const int share = remaining / sharesLeft;
    remaining -= share;
    GameManager::Ins()->CountInCardFragments(share);
  }
  // Comes after the last share, when the whole claim has been counted in.
  GameManager::Ins()->FinishCardFragments(claim);
}

Task<> UIMainView::NavigateToCollection() {
  co_await RealSeconds(kCollectionDelay);
  GameManager::Ins()->NavigateTo(GameManager::State::COLLECTION);
}

void UIMainView::Play() { Messages::Send(GameConfig::Ins()->gameEventNameConfig.Play); }

}  // namespace brontel
