/*
 * Turns clicks on the tab buttons into state changes of the game manager, and moves the selected
 * look from the old tab's button to the new one's. A click asked for by code goes through the
 * button itself and so ends in the same ClickButton. Rank changes come in separately and switch
 * the two rank icons.
 */
#include "game/screens/lobby/ui_navbar.h"

#include "game/model/sound/lobby_mix.h"
#include "game/model/sound/sound_manager.h"

namespace brontel {

bool UINavbar::ClickButtonOf(GameManager::State state) {
  const Ref<UINavBarButton> button = ButtonOf(state);
  if (button) button->TriggerClickButton();
  return static_cast<bool>(button);
}

float UINavbar::GetUpperLimit() const {
  // Needs at least one button, since at(0) throws on an empty list. The first button's rise stands
  // for them all.
  return buttonsContainer->Position().y + buttonsContainer->Size().y / 2 + uiNavButtons.at(0)->GetMoveAmound();
}

void UINavbar::OnFirstFrame() {
  GameManager::Ins()->SetUINavBar(this);
  canvas->overrideSorting = true;
  UpdateRankingIcon({});
  RankingManager::Ins()->OnUpdateRank.Add(this, &UINavbar::UpdateRankingIcon);
}

void UINavbar::OnEnabled() {
  for (UINavBarButton* button : uiNavButtons) button->OnClickButton.Add(this, &UINavbar::ClickButton);
}

void UINavbar::OnDisabled() {
  for (UINavBarButton* button : uiNavButtons) {
    if (button) button->OnClickButton.RemoveAllOf(this);
  }
}

void UINavbar::OnShow() {
  BaseView::OnShow();
  LobbyMix::Enter();
  SoundManager::Ins()->PlayMusic(SoundManager::Ins()->MainBGM);
  for (UINavBarButton* button : uiNavButtons) {
    button->GetState() == GameManager::State::BATTLE ? button->SelectButton() : button->DeselectButton();
  }
}

Ref<UINavBarButton> UINavbar::ButtonOf(GameManager::State state) const {
  const auto found = std::ranges::find(uiNavButtons, state, [](const auto& button) { return button->GetState(); });
  return found == uiNavButtons.end() ? nullptr : *found;
}

void UINavbar::ClickButton(UINavBarButton::ClickButtonEventArgs click) {
  SoundManager::Ins()->PlaySound(SoundManager::Ins()->TabChangeSound);
  const auto game = GameManager::Ins();
  if (game->GetState() == click.state) return;
  click.uiNavBarButton->SelectButton();
  // The old button is found by the manager's state, so this must come before SetState.
  if (const Ref<UINavBarButton> previous = ButtonOf(game->GetState())) previous->DeselectButton();
  game->SetState(click.state);
}

void UINavbar::UpdateRankingIcon(RankingManager::UpdateRankEventArgs ranks) {
  // A smaller number is a better rank: going from 5 to 3 lights the up icon, and equal ranks hide
  // both.
  rankUpIcon->SetActive(ranks.currentRank < ranks.lastRank);
  rankDownIcon->SetActive(ranks.currentRank > ranks.lastRank);
}

}  // namespace brontel
