#pragma once

#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// The switches for sound, music and vibration, and the way to the languages.
class UISettingPopup : public BasePopup {
 public:
  void ShowLanguagePopup();

  void OnAttached() override;
  void OnShow() override;
  void OnShowDone() override;
  void OnHide() override;

 private:
  void HideSettingPopup();
  void ToggleSound();
  void ToggleMusic();
  void ToggleVibration();
  // Each stores its switch, applies it and shows it.
  void UpdateSoundButtonVisual(bool isOn);
  void UpdateMusicButtonVisual(bool isOn);
  void UpdateVibranceButtonVisual(bool isOn);

  Ref<Button> closeBtn;
  Ref<Button> soundBtn;
  Ref<Button> musicBtn;
  Ref<Button> vibranceBtn;
  Sprite soundOnSprite;
  Sprite soundOffSprite;
  Sprite musicOnSprite;
  Sprite musicOffSprite;
  Sprite vibranceOnSprite;
  Sprite vibranceOffSprite;
  Ref<Label> verstionText;
  Ref<Node> nativeAds;

  FIELDS(UISettingPopup, (BasePopup), closeBtn, soundBtn, musicBtn, vibranceBtn, soundOnSprite, soundOffSprite,
         musicOnSprite, musicOffSprite, vibranceOnSprite, vibranceOffSprite, verstionText, nativeAds)
};

}  // namespace brontel
