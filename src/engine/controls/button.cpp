/*
 * Turns pointer events into a squash of the face and a click. A press notes the scale at rest and
 * shrinks the face; the release springs it back, and the noted scale is dropped once that
 * completes. Disabling cuts this short and restores the scale at once.
 */
#include "engine/controls/button.h"

#include "engine/audio/audio.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/flow/messages.h"
#include "engine/tween/tweens.h"
#include "engine/world_local.h"

namespace engine {
namespace {

constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringSeconds = 0.22f;

const WorldLocal<Event<Button&>> anyClick;

Tween ScaleFace(const Button& button, Ref<Node> face, Vec2 scale, float seconds) {
  // Squash and spring would otherwise both write the scale. The new tween starts from the current
  // scale, so a quick release does not jump.
  tween::Kill(&button);
  return tween::Between(&button, face->Scale(), scale, seconds, [face](Vec2 value) { face->SetScale(value); })
      .InRealTime();
}

}  // namespace

Button::Button() {
  sound.databaseName = "UI";
  sound.soundName = "Touch";
}

Event<Button&>& Button::OnAnyClick() { return *anyClick; }

void Button::Click() {
  Audio::Play(sound);
  onEarlyClick();
  for (const std::string& name : gameEvents) GameEvents::Send(name);
  onClick();
  OnAnyClick()(*this);
}

void Button::SetInteractable(bool value) {
  interactable = value;
  ShowInteractable();
}

void Button::ShowInteractable() {
  const Ref<Image> image = Face().Get<Image>();
  if (!image || !disabledSprite) return;
  // When the disabled sprite is already showing, as on a repeated call or a copied button, it must
  // not be saved as the enabled one.
  if (image->sprite != disabledSprite) enabledSprite = image->sprite;
  if (enabledSprite) image->sprite = interactable ? enabledSprite : disabledSprite;
}

Ref<Label> Button::GetLabel() const { return GetNode().GetInChildren<Label>(Inactive::Include); }

void Button::OnAttached() { ShowInteractable(); }

void Button::OnDisabled() {
  if (!restScale) return;
  tween::Kill(this);
  // Emptied as it is used, so that the next press measures the face afresh.
  Face().SetScale(*std::exchange(restScale, std::nullopt));
}

void Button::OnPointerDown(const PointerEvent&) {
  // Another animation of the face has the right of way.
  if (!interactable || pressedScale == 1 || tween::IsTweening(&Face())) return;
  // A press during the spring keeps the first scale. Measured anew at 0.95, the face would squash
  // to 0.874 instead of 0.92 and come to rest too small.
  if (!restScale) restScale = Face().Scale();
  ScaleFace(*this, Face(), *restScale * pressedScale, kSquashSeconds);
}

void Button::OnPointerUp(const PointerEvent&) {
  if (!restScale) return;
  ScaleFace(*this, Face(), *restScale, kSpringSeconds).SetEase(Ease::OutBack).OnComplete([this] { restScale.reset(); });
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace engine
