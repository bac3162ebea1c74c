#pragma once

#include <map>
#include <string>

#include "core/singleton_component.h"
#include "engine/flow/popup.h"

namespace brontel {

// Keeps the lobby's popups by name, so that each is made once, and covers the start of a match for players who see
// adverts.
class UIManager : public SingletonComponent<UIManager> {
 public:
  // The first showing of a name waits in the popup queue; later ones do not. Throws if there is no such template.
  static Popup& ShowPopup(const std::string& name);
  // Does nothing for a name that was never shown.
  static void HidePopup(const std::string& name);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static void ShowMiniSplashPopup();
  Task<> HandleMiniSplashPopup();

  static inline WorldLocal<std::map<std::string, Ref<Popup>>> popups;

  FIELDS(UIManager, (SingletonComponent))
};

}  // namespace brontel
