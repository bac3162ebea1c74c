/*
 * Keeps the player's name and icon up to date, opens popups from two buttons, and hides the
 * information button while the quest drawer is out. Everything is connected in OnEnabled and
 * released in OnDisabled.
 */
#include "game/screens/lobby/ui_header.h"

#include "engine/flow/drawer.h"
#include "game/model/lobby/game_manager.h"
#include "ui/progress/quest_progress_drawer.h"

namespace brontel {

void UIHeader::OnEnabled() {
  settingBtn->onClick.Add(this, &UIHeader::ShowSettingPopup);
  infoBtn->onClick.Add(this, &UIHeader::ShowInformationPopup);
  UpdateUI();
  GameManager::Ins()->OnUpdateUserData.Add(this, &UIHeader::UpdateUI);
  if (const auto drawer = QuestDrawer()) {
    // The start of showing and the end of hiding are used, so the button stays away during both
    // slides.
    drawer->onShowStarted.Add(this, [this] { StepAside(true); });
    drawer->onHideFinished.Add(this, [this] { StepAside(false); });
    // The drawer may be out already, and then no event would tell of it.
    StepAside(!drawer->IsHidden());
  }
}

void UIHeader::OnDisabled() {
  if (settingBtn) settingBtn->onClick.RemoveAllOf(this);
  if (infoBtn) infoBtn->onClick.RemoveAllOf(this);
  if (const auto game = GameManager::Ins()) game->OnUpdateUserData.RemoveAllOf(this);
  // Looked up again rather than kept, as the drawer may have gone since.
  if (const auto drawer = QuestDrawer()) {
    drawer->onShowStarted.RemoveAllOf(this);
    drawer->onHideFinished.RemoveAllOf(this);
  }
}

Ref<Drawer> UIHeader::QuestDrawer() { return Drawer::Find(korvel::QuestProgressDrawer::kDrawerName); }

void UIHeader::StepAside(bool aside) {
  if (infoBtn) infoBtn->GetNode().SetActive(!aside);
}

void UIHeader::UpdateUI() {
  if (nameText) nameText->SetText(GameManager::Ins()->UserName());
  if (icon) icon->sprite = GameManager::Ins()->UserIcon();
}

}  // namespace brontel
