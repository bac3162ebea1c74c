/*
 * Fills the player's card and its icon grid, with one cell for each configured profile icon. A tap
 * on a cell, OnShow and OnFirstFrame all go through SelectIcon, so the large icon and the marks
 * agree. The choice stays in currentIconIndex and reaches GameManager in OnHide.
 */
#include "game/screens/settings/ui_information_popup.h"

#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/screens/lobby/ui_manager.h"

namespace brontel {

void UIInformationPopup::OnAttached() {
  BasePopup::OnAttached();
  closeBtn->onClick.Add(this, &UIInformationPopup::Hide);
  nameInputBtn->onClick.Add(this, &UIInformationPopup::ShowNameInputPopup);
}

void UIInformationPopup::OnFirstFrame() {
  // A view 1440 wide scales cells and spacing by 1440 / 1080, about 1.33. The factor multiplies
  // what is there, so a second run would scale twice.
  constexpr float kAuthoredWidth = 1080;
  const float scale = viewRect->Size().x / kAuthoredWidth;
  layoutGroup->cellSize *= scale;
  layoutGroup->spacing *= scale;
  for (int index = 0; index < std::ssize(GameConfig::Ins()->profilesConfig.profileUIList); ++index) {
    auto& cell = iconContainerTemplate.Instantiate<UIIconContainer>(iconContainer);
    cell.GetNode().name = fmt::format("Icon{}", index);
    cell.SetIcon(index);
    cell.GetButton().onClick.Add(this, [this, index] { SelectIcon(index); });
    cells.emplace_back(cell);
  }
  SelectIcon(currentIconIndex);
}

void UIInformationPopup::OnShow() {
  nameText->SetText(GameManager::Ins()->UserName());
  SelectIcon(GameManager::Ins()->UserIconId());
}

void UIInformationPopup::OnHide() {
  GameManager::Ins()->SetIcon(currentIconIndex);
  GameManager::Ins()->SaveInformation();
  BasePopup::OnHide();
}

// The cells are in icon order, so a cell's place is its index.
void UIInformationPopup::SelectIcon(int index) {
  currentIconIndex = index;
  userIconContainer->SetIcon(index);
  for (int place = 0; UIIconContainer * cell : cells) cell->SetChosen(place++ == index);
}

void UIInformationPopup::ShowNameInputPopup() {
  Hide();
  UIManager::ShowPopup("NameInput");
}

}  // namespace brontel
