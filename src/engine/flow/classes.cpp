/*
 * Registers the flow classes and functions by name, with Show and Hide as operations of the three
 * showable classes.
 */
#include "engine/flow/classes.h"

#include "engine/flow/drawer.h"
#include "engine/flow/messages.h"
#include "engine/flow/popup.h"
#include "engine/flow/screen_flow.h"
#include "engine/scene/references.h"

namespace engine {
namespace {

// Shows the popup at once, outside the queue, and turns an absent template into a log entry.
void ShowPopup(const std::string& name) {
  if (!Popups::Show(name, false)) LogError("There is no popup '{}'", name);
}

template <class T>
ClassEntry<T> RegisterShowable(const std::string& name) {
  return RegisterClass<T>(name).Operation("Show", &T::Show).Operation("Hide", &T::Hide);
}

}  // namespace

void RegisterFlowClasses() {
  RegisterShowable<View>("View");
  RegisterShowable<Drawer>("Drawer");
  RegisterShowable<Popup>("Popup");
  RegisterClass<PopupShade>("PopupShade");
  RegisterClass<ScreenFlow>("ScreenFlow");
  // The cast picks the overload without content, since the bare name also stands for a template.
  RegisterFunction("Messages.Send", static_cast<void (*)(const std::string&)>(&Messages::Send));
  RegisterFunction("GameEvents.Send", &GameEvents::Send);
  RegisterFunction("Popups.Show", &ShowPopup);
  RegisterFunction("Popups.HideAll", &Popups::HideAll);
}

}  // namespace engine
