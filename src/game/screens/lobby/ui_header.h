#pragma once

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/flow/drawer.h"
#include "game/screens/lobby/ui_manager.h"
#include "ui/screens/base_view.h"

namespace brontel {

// Above every tab: the player's name and icon, and the ways into the lobby's popups.
class UIHeader : public BaseView {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void ShowSettingPopup() { UIManager::ShowPopup("Setting"); }
  void ShowInformationPopup() { UIManager::ShowPopup("Information"); }
  void ShowDealPopup() { UIManager::ShowPopup("Deal"); }
  void ShowRateUsPopup() { UIManager::ShowPopup("RateUs"); }
  void ShowNotificationPopup() { UIManager::ShowPopup("Notification"); }
  void ShowNoInternetPopup() { UIManager::ShowPopup("NoInternet"); }
  void ShowPurchaseSuccessfulPopup() { UIManager::ShowPopup("PurchaseSuccessful"); }
  void ShowPurchaseFailedPopup() { UIManager::ShowPopup("PurchaseFailed"); }

 private:
  void UpdateUI();
  // The quest drawer slides in over the name, which makes way for it while it shows.
  static Ref<Drawer> QuestDrawer();
  void StepAside(bool aside);

  // Either may be absent.
  Ref<Label> nameText;
  Ref<Image> icon;
  Ref<Button> infoBtn;
  Ref<Button> settingBtn;

  FIELDS(UIHeader, (BaseView), nameText, icon, infoBtn, settingBtn)
};

}  // namespace brontel
