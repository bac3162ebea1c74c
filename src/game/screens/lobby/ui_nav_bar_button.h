#pragma once

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/tween/ease.h"
#include "game/model/lobby/game_manager.h"

namespace brontel {

// One tab of the navigation bar. Its icon rises and grows while it is selected.
class UINavBarButton : public Component {
 public:
  struct ClickButtonEventArgs {
    GameManager::State state;
    Ref<UINavBarButton> uiNavBarButton;
  };

  // For the button's click to be bound to.
  void ClickButton() { OnClickButton({state, this}); }
  void TriggerClickButton() { button->Click(); }
  void SelectButton();
  void DeselectButton();

  GameManager::State GetState() const { return state; }
  float GetMoveAmound() const { return moveAmount; }

  void OnAttached() override { originalPosition = icon->AnchoredPosition(); }
  void OnDisabled() override;

  Event<ClickButtonEventArgs> OnClickButton;

 private:
  void MoveIcon(float rise, Ease riseEase, float scale, Ease scaleEase);

  Ref<Image> buttonImage;
  Ref<Button> button;
  Sprite selectedSprite;
  Sprite normalSprite;
  Ref<Node> icon;
  GameManager::State state = GameManager::State::SHOP;
  float moveAmount = 50;
  float scaleAmount = 1.5f;
  float duration = 0.3f;
  Vec2 originalPosition;

  FIELDS(UINavBarButton, (Component), buttonImage, button, selectedSprite, normalSprite, icon, state, moveAmount,
         scaleAmount, duration)
};

}  // namespace brontel
