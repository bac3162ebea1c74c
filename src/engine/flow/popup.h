#pragma once

#include <optional>

#include "engine/audio/sound_entry.h"
#include "engine/flow/showable.h"
#include "engine/input/pointer_handlers.h"

namespace engine {

// The root of a template under templates/popups/. Its own Show is at once, in front of the others and outside the
// queue; Hide also takes it out of the queue while it is still waiting there.
class Popup : public Showable {
 public:
  // Clicks its button that answers Back, if it has finished showing and has one.
  void Dismiss();
  // Hides it that long after it has finished showing, or from now if it has. Replaces an earlier delay.
  void HideAfter(float realSeconds);

  void OnDestroyed() override;

  // Off: it is kept, to be shown again.
  bool destroyAfterHide = false;
  // Zero for never.
  float autoHideDelay = 0;
  std::optional<SoundEntry> showSound;

 protected:
  void Appear(bool instant) override;
  void Disappear(bool instant) override;
  void FinishShowing() override;
  void FinishHiding() override;

 private:
  Tween autoHide;

  FIELDS(Popup, (Showable), destroyAfterHide, autoHideDelay, showSound)
};

// The dimmed screen behind a popup: pressing it dismisses the popup.
class PopupShade : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { GetNode().GetInParent<Popup>()->Dismiss(); }
  void OnPointerUp(const PointerEvent&) override {}

  FIELDS(PopupShade, (Component))
};

namespace Popups {

inline constexpr std::string_view kMasterCanvas = "MasterCanvas";

// A new, hidden copy of templates/popups/<name>.yaml on the master canvas, with its OnAttached run; absent if there
// is no such template.
Ref<Popup> Create(const std::string& name);

// With `addToQueue` it waits until those before it have hidden. Doing so twice is harmless.
void Show(Popup& popup, bool addToQueue);
// Creates and shows.
Ref<Popup> Show(const std::string& name, bool addToQueue);
// Animated, and the waiting ones are dropped.
void HideAll();

// Counts the one that is showing.
int QueueCount();
Event<>& OnQueueUpdated();

// The node of that name, made if the scene has none.
Node& MasterCanvas();

}  // namespace Popups
}  // namespace engine
