/*
 * Runs the on/off buttons for music, sound and haptics. A click stores the flipped value, lets the
 * toggle react and then redraws it. The base class keeps no copy of the state: it asks Value(),
 * which these subclasses read from UserData.
 */
#include "ui/controls/ui_toggles.h"

#include "core/audio/mixer_volume.h"
#include "engine/controls/button.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

void FadeChannel(const std::string& volumeParam, bool on) {
  constexpr float kFadeSeconds = 0.5f;
  (on ? MixerVolume::ToUnmute : MixerVolume::ToMute)(volumeParam, kFadeSeconds);
}

}  // namespace

void UIBaseToggle::OnAttached() { GetNode().Get<Button>()->onClick.Add(this, &UIBaseToggle::OnClicked); }

void UIBaseToggle::OnClicked() {
  // This must come first, because both steps below read Value() again: if it was on, off is stored
  // here, and the fade and the display then get off.
  SetValue(!Value());
  OnStateChanged(Value());
  UpdateUI();
}

void UIBaseToggle::UpdateUI() {
  if (progressor) progressor->SetValue(Value() ? 1 : 0);
  if (switcher) switcher->SetOn(Value());
}

bool UIMusicToggle::Value() const { return UserData::MusicOn(); }
void UIMusicToggle::SetValue(bool value) { UserData::SetMusicOn(value); }
void UIMusicToggle::OnStateChanged(bool on) { FadeChannel(MixerVolume::MusicParam(), on); }

bool UISoundToggle::Value() const { return UserData::SfxOn(); }
void UISoundToggle::SetValue(bool value) { UserData::SetSfxOn(value); }
void UISoundToggle::OnStateChanged(bool on) { FadeChannel(MixerVolume::SfxParam(), on); }

bool UIHapticToggle::Value() const { return UserData::HapticOn(); }
void UIHapticToggle::SetValue(bool value) { UserData::SetHapticOn(value); }

}  // namespace korvel
