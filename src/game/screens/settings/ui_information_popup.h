#pragma once

#include <vector>

#include "engine/draw/label.h"
#include "engine/layout/grid_layout.h"
#include "game/screens/settings/ui_icon_container.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// The player's card, with the choice of icons. Name and icon are saved whenever it hides.
class UIInformationPopup : public BasePopup {
 public:
  void OnAttached() override;
  void OnFirstFrame() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void SelectIcon(int index);
  void ShowNameInputPopup();

  // The grid is authored for one that is as wide as the screen.
  Ref<Node> viewRect;
  Ref<Node> iconContainer;
  Ref<GridLayout> layoutGroup;
  Template iconContainerTemplate;
  Ref<UIIconContainer> userIconContainer;
  Ref<Label> nameText;
  Ref<Button> nameInputBtn;
  Ref<Button> closeBtn;
  std::vector<Ref<UIIconContainer>> cells;
  int currentIconIndex = -1;

  FIELDS(UIInformationPopup, (BasePopup), viewRect, iconContainer, layoutGroup, iconContainerTemplate,
         userIconContainer, nameText, nameInputBtn, closeBtn)
};

}  // namespace brontel
