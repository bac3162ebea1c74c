#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_entry.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_event.h"

namespace engine {

class Label;

// Hit through any graphic at or below its node. It squashes under the finger and clicks when that lifts.
class Button : public Component, public PressHandler, public ClickHandler {
 public:
  Button();

  // After every click of any button.
  static Event<Button&>& OnAnyClick();

  // The whole click, as a tap makes it, whether or not the button is interactable.
  void Click();
  bool IsInteractable() const override { return interactable; }
  void SetInteractable(bool value);
  // Its node's name.
  const std::string& ButtonName() const { return GetNode().name; }
  // The first label at or below it.
  Ref<Label> GetLabel() const;

  void OnAttached() override;
  void OnDisabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool AnswersBack() const override { return back; }

  // A click raises `onEarlyClick`, sends `gameEvents`, then raises `onClick`, which is the one to use.
  Event<> onEarlyClick;
  std::vector<std::string> gameEvents;
  SceneEvent<> onClick;
  // Clicks are reported to analytics under any other category.
  std::string category = "General";
  SoundEntry sound;
  // Escape clicks it.
  bool back = false;
  // What squashes: the button's own node unless this is set.
  Ref<Node> face;
  float pressedScale = 0.92f;
  // What the face's image shows while the button is not interactable.
  Sprite disabledSprite;

 private:
  Node& Face() const { return face ? *face : GetNode(); }
  void ShowInteractable();

  bool interactable = true;
  // Swapped out for `disabledSprite`. A field, so that a copy of a disabled button can get it back.
  Sprite enabledSprite;
  // Known from the press until the face has sprung back.
  std::optional<Vec2> restScale;

  FIELDS(Button, (Component), onClick, gameEvents, category, sound, back, face, pressedScale, disabledSprite,
         interactable, enabledSprite)
};

}  // namespace engine
