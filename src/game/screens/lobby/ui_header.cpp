#include "game/screens/lobby/ui_header.h"

#include "game/model/lobby/game_manager.h"

namespace brontel {

void UIHeader::OnEnabled() {
  settingBtn->onClick.Add(this, &UIHeader::ShowSettingPopup);
  infoBtn->onClick.Add(this, &UIHeader::ShowInformationPopup);
  UpdateUI();
  GameManager::Ins()->OnUpdateUserData.Add(this, &UIHeader::UpdateUI);
}

void UIHeader::OnDisabled() {
  if (settingBtn) settingBtn->onClick.RemoveAllOf(this);
  if (infoBtn) infoBtn->onClick.RemoveAllOf(this);
  if (const auto game = GameManager::Ins()) game->OnUpdateUserData.RemoveAllOf(this);
}

void UIHeader::UpdateUI() {
  if (nameText) nameText->SetText(GameManager::Ins()->UserName());
  if (icon) icon->sprite = GameManager::Ins()->UserIcon();
}

}  // namespace brontel
