/*
 * Finds drawers by name, shows them, and closes them after a delay. The drawer's own events drive
 * the hooks, and the end of showing starts the timer if autoClose is set.
 */
#include "ui/screens/base_drawer.h"

#include "engine/tween/tweens.h"

namespace korvel {
namespace {

Ref<Drawer> FindOrComplain(const std::string& name) {
  const Ref<Drawer> drawer = Drawer::Find(name);
  if (!drawer) LogError("Drawer {} does not exist!", name);
  return drawer;
}

}  // namespace

Ref<Drawer> BaseDrawer::Open(const std::string& name) {
  const Ref<Drawer> drawer = FindOrComplain(name);
  if (drawer) drawer->Show();
  return drawer;
}

Ref<Drawer> BaseDrawer::OpenWithParams(const std::string& name, const Params& parameters) {
  const Ref<Drawer> drawer = FindOrComplain(name);
  if (!drawer) return nullptr;
  // Set before Show, so that OnOpen can already rely on the parameters.
  drawer->GetNode().Get<BaseDrawer>()->SetParams(parameters);
  drawer->Show();
  return drawer;
}

void BaseDrawer::OnAttached() {
  Drawer& drawer = GetDrawer();
  drawer.onShowStarted.Add(this, &BaseDrawer::OnOpen);
  drawer.onShowFinished.Add(this, &BaseDrawer::OnOpenFinished);
  drawer.onHideFinished.Add(this, &BaseDrawer::OnClose);
}

void BaseDrawer::OnOpenFinished() {
  if (autoClose) UpdateAutoClose();
}

void BaseDrawer::UpdateAutoClose() {
  // Each call starts the wait anew: with closeAfter at 2, a call 1.5 seconds into the wait moves
  // the close to 3.5.
  pendingClose.Kill();
  pendingClose = tween::After(this, closeAfter, [this] {
                   // Asked once, when the time is up. After a false the drawer stays open until
                   // something else closes it or UpdateAutoClose runs again.
                   if (CheckWillClose()) Close();
                 }).InRealTime();
}

}  // namespace korvel
