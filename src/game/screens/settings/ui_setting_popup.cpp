/*
 * Turns sound, music and vibration on and off. A toggle passes the opposite of the stored switch
 * to its Update method, which writes it back through SoundSettings and changes the button's
 * picture. OnAttached sends the current values down the same path, so the pictures match before
 * the first tap. The ad slot is off while the popup opens, is handed to RevealNativeAdsSlot once
 * the showing is done, and goes off again on hiding.
 */
#include "game/screens/settings/ui_setting_popup.h"

#include "engine/data/preferences.h"
#include "engine/draw/image.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/model/sound/sound_manager.h"
#include "game/model/sound/sound_settings.h"
#include "game/screens/lobby/ui_manager.h"
#include "game/screens/vip/native_ads_slot.h"
#include "platform/device/app_info.h"

namespace brontel {

namespace {

// A button without an Image on its own node keeps its look, and no error follows.
void ShowOn(const Button& button, const Sprite& picture) {
  if (const Ref<Image> image = button.GetNode().Get<Image>()) image->sprite = picture;
}

}  // namespace

void UISettingPopup::OnAttached() {
  BasePopup::OnAttached();
  // Both volumes go back to the default on each attach; the switches keep their values.
  Preferences::SetFloat(SoundSettings::kSfxVolumeKey, SoundSettings::kDefaultVolume);
  Preferences::SetFloat(SoundSettings::kBgmVolumeKey, SoundSettings::kDefaultVolume);
  UpdateSoundButtonVisual(SoundSettings::IsSoundOn());
  UpdateMusicButtonVisual(SoundSettings::IsMusicOn());
  UpdateVibranceButtonVisual(SoundSettings::IsVibrationOn());
  verstionText->SetText(fmt::format("v{}", platform::AppInfo::kVersion));

  closeBtn->onClick.Add(this, &UISettingPopup::HideSettingPopup);
  soundBtn->onClick.Add(this, &UISettingPopup::ToggleSound);
  musicBtn->onClick.Add(this, &UISettingPopup::ToggleMusic);
  vibranceBtn->onClick.Add(this, &UISettingPopup::ToggleVibration);
}

void UISettingPopup::OnShow() { nativeAds->SetActive(false); }

void UISettingPopup::OnShowDone() { RevealNativeAdsSlot(*this, nativeAds); }

void UISettingPopup::OnHide() {
  BasePopup::OnHide();
  nativeAds->SetActive(false);
}

// The first time it would wait in the queue behind this popup, hence the second showing.
void UISettingPopup::ShowLanguagePopup() { UIManager::ShowPopup("Language").Show(); }

void UISettingPopup::HideSettingPopup() { UIManager::HidePopup("Setting"); }

void UISettingPopup::ToggleSound() {
  // The touch sound is requested before the switch flips, so it falls under the old setting.
  SoundManager::Ins()->PlayTouchSound();
  UpdateSoundButtonVisual(!SoundSettings::IsSoundOn());
}

void UISettingPopup::ToggleMusic() {
  SoundManager::Ins()->PlayTouchSound();
  UpdateMusicButtonVisual(!SoundSettings::IsMusicOn());
}

void UISettingPopup::ToggleVibration() {
  SoundManager::Ins()->PlayTouchSound();
  UpdateVibranceButtonVisual(!SoundSettings::IsVibrationOn());
}

void UISettingPopup::UpdateSoundButtonVisual(bool isOn) {
  SoundSettings::SetSoundOn(isOn);
  ShowOn(*soundBtn, isOn ? soundOnSprite : soundOffSprite);
}

void UISettingPopup::UpdateMusicButtonVisual(bool isOn) {
  SoundSettings::SetMusicOn(isOn);
  ShowOn(*musicBtn, isOn ? musicOnSprite : musicOffSprite);
}

void UISettingPopup::UpdateVibranceButtonVisual(bool isOn) {
  SoundSettings::SetVibrationOn(isOn);
  // GameplayManager holds its own copy of the switch, which has to change along with the stored
  // one.
  GameplayManager::Ins()->isVibrationOn = isOn;
  ShowOn(*vibranceBtn, isOn ? vibranceOnSprite : vibranceOffSprite);
}

}  // namespace brontel
