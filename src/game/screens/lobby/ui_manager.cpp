/*
 * Shows popups by name through a map that remembers each one, so a name already held is shown
 * again instead of being made anew. While the component is enabled, the start-of-match message
 * puts up a splash for players whose VIP value is 0, and takes it down two seconds later.
 */
#include "game/screens/lobby/ui_manager.h"

#include "engine/flow/messages.h"
#include "game/model/config/game_config.h"
#include "game/model/user_property.h"
#include "ui/screens/base_popup.h"

namespace brontel {

namespace {

constexpr const char* kMiniSplash = "MiniSplash";
constexpr double kMiniSplashSeconds = 2;

Event<>& OnStartMatch() { return Messages::On(GameConfig::Ins()->gameEventNameConfig.StartMatch); }

}  // namespace

Popup& UIManager::ShowPopup(const std::string& name) {
  Ref<Popup>& held = (*popups)[name];
  if (held) {
    held->Show();
  } else {
    held = BasePopup::Show(name);
  }
  return *held;
}

void UIManager::HidePopup(const std::string& name) {
  const auto held = popups->find(name);
  // Looked up with find, because indexing the map would add an empty entry for a name that was
  // never shown.
  if (held != popups->end() && held->second) held->second->Hide();
}

void UIManager::OnEnabled() { OnStartMatch().Add(this, &UIManager::HandleMiniSplashPopup); }

void UIManager::OnDisabled() { OnStartMatch().RemoveAllOf(this); }

void UIManager::ShowMiniSplashPopup() { ShowPopup(kMiniSplash); }

Task<> UIManager::HandleMiniSplashPopup() {
  const int vip = UserProperty::Vip().AsInt();
  if (vip != 0) co_return;
  LogInfo("Show mini splash with VIP-{}", vip);
  ShowMiniSplashPopup();
  co_await RealSeconds(kMiniSplashSeconds);
  HidePopup(kMiniSplash);
}

}  // namespace brontel
