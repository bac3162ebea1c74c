/*
 * Shows popups either at once or in turn, through a queue whose front is the one to be seen.
 * Whatever takes a popup out of the queue, be it hiding or destruction, also has to advance it, or
 * the next would never come up. The queue belongs to the world, and new popups are made from
 * templates on one shared canvas.
 */
#include "engine/flow/popup.h"

#include "engine/audio/audio.h"
#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/world_local.h"

namespace engine {
namespace {

struct PopupQueue {
  bool Remove(const Popup* popup) {
    return std::erase_if(popups, [popup](const Ref<Popup>& queued) { return queued == popup; }) > 0;
  }

  // After every change.
  void Advance() {
    // Does nothing to a front popup that is already showing, so calling it again only tells the
    // listeners once more.
    if (!popups.empty() && popups.front()->IsHidden()) popups.front()->Show();
    onUpdated.RaiseGuarded("A popup queue handler");
  }

  std::vector<Ref<Popup>> popups;
  Event<> onUpdated;
};

PopupQueue& Queue() { return Local<PopupQueue>(); }

}  // namespace

void Popup::Dismiss() {
  if (GetState() != State::Visible) return;
  for (const Ref<Button>& button : GetNode().GetAllInChildren<Button>()) {
    if (button->back && button->IsInteractable() && button->IsActiveAndEnabled()) return button->Click();
  }
}

void Popup::HideAfter(float realSeconds) {
  // The delay is stored because FinishShowing passes it in again: HideAfter(3) during the opening
  // animation starts counting when that ends. Zero only cancels the running timer.
  autoHideDelay = realSeconds;
  autoHide.Kill();
  if (GetState() == State::Visible && realSeconds > 0) {
    autoHide = tween::After(this, realSeconds, [this] { Hide(); }).InRealTime();
  }
}

void Popup::Appear(bool instant) {
  if (IsShown()) return;
  GetNode().SetAsLastSibling();
  if (showSound) Audio::Play(*showSound);
  Showable::Appear(instant);
}

void Popup::Disappear(bool instant) {
  autoHide.Kill();
  // A popup that is still waiting has nothing to animate, so it leaves the queue here. One on
  // screen fails the first test and keeps its place until FinishHiding.
  if (IsHidden() && Queue().Remove(this)) {
    if (destroyAfterHide) GetNode().Destroy();
    Queue().Advance();
    return;
  }
  Showable::Disappear(instant);
}

void Popup::FinishShowing() {
  Showable::FinishShowing();
  HideAfter(autoHideDelay);
}

void Popup::FinishHiding() {
  // Taken out before the base call, so that a popup queued again during that call keeps its new
  // place. `wantedAgain` is read after it for the same reason: a popup shown or queued anew must
  // not be destroyed.
  const bool wasQueued = Queue().Remove(this);
  Showable::FinishHiding();
  const bool wantedAgain = !IsHidden() || std::ranges::count(Queue().popups, this, &Ref<Popup>::Get) > 0;
  if (destroyAfterHide && !wantedAgain) GetNode().Destroy();
  if (wasQueued) Queue().Advance();
}

void Popup::OnDestroyed() {
  // Not at once: the rest of the scene may be going too.
  if (Queue().Remove(this)) tween::After(nullptr, 0, [] { Queue().Advance(); }).InRealTime();
}

Ref<Popup> Popups::Create(const std::string& name) {
  const std::string path = "popups/" + name;
  if (!Template::Exists(path)) return nullptr;
  Popup& popup = Template(path).Instantiate<Popup>(&MasterCanvas());
  popup.GetNode().SetActive(true);
  // Stays active if it was shown while being switched on.
  if (popup.IsHidden()) popup.GetNode().SetActive(false);
  return popup;
}

void Popups::Show(Popup& popup, bool addToQueue) {
  if (!addToQueue) return popup.Show();
  if (std::ranges::count(Queue().popups, &popup, &Ref<Popup>::Get) > 0) return;
  Queue().popups.emplace_back(popup);
  // Alone in the queue it is told to show whatever its state, while Advance does so only for a
  // hidden one.
  if (Queue().popups.size() == 1) popup.Show();
  Queue().Advance();
}

Ref<Popup> Popups::Show(const std::string& name, bool addToQueue) {
  const Ref<Popup> popup = Create(name);
  if (popup) Show(*popup, addToQueue);
  return popup;
}

void Popups::HideAll() {
  // The waiting ones first, or each would come up as the one before it leaves.
  for (const Ref<Popup>& queued : std::vector(Queue().popups.rbegin(), Queue().popups.rend())) {
    // The loop runs over a reversed copy, because Hide takes entries out of the queue itself. With
    // A showing and B and C waiting, C and B are dropped before A starts to leave.
    if (queued) queued->Hide();
  }
  for (const Ref<Popup>& popup : FindAllInScene<Popup>()) {
    if (popup && popup->IsShown()) popup->Hide();
  }
}

int Popups::QueueCount() { return static_cast<int>(Queue().popups.size()); }

Event<>& Popups::OnQueueUpdated() { return Queue().onUpdated; }

Node& Popups::MasterCanvas() {
  if (const Ref<Node> existing = FindNode(kMasterCanvas)) return *existing;
  Node& made = Node::Create(std::string(kMasterCanvas));
  made.AddComponent<Canvas>();
  return made;
}

}  // namespace engine
