/*
 * Registers the component classes of the lobby and its popups under text names, some with
 * operations that can be called by name. RegisterLobbyClasses is the one way in from outside, and
 * it runs the private functions here, each of which covers one group. The names are literals apart
 * from the C++ identifiers, so renaming a class or method in code leaves its registered name as it
 * was.
 */
#include "game/screens/lobby/classes.h"

#include "game/screens/boot/social_login.h"
#include "game/screens/lobby/lobby_navigation.h"
#include "game/screens/lobby/ui_header.h"
#include "game/screens/lobby/ui_loading.h"
#include "game/screens/lobby/ui_loading_temp.h"
#include "game/screens/lobby/ui_main_view.h"
#include "game/screens/lobby/ui_manager.h"
#include "game/screens/lobby/ui_nav_bar_button.h"
#include "game/screens/lobby/ui_navbar.h"
#include "game/screens/lobby/ui_troop_container.h"
#include "game/screens/popups/notice_popups.h"
#include "game/screens/popups/ui_cheat_button.h"
#include "game/screens/popups/ui_cheat_popup.h"
#include "game/screens/popups/ui_rate_us_popup.h"
#include "game/screens/purchases/iap_notification_popup.h"
#include "game/screens/purchases/iap_purchase_handler.h"
#include "game/screens/purchases/processing_system_popup.h"
#include "game/screens/settings/language_popup.h"
#include "game/screens/settings/link_buttons.h"
#include "game/screens/settings/ui_change_name_button.h"
#include "game/screens/settings/ui_icon_container.h"
#include "game/screens/settings/ui_information_popup.h"
#include "game/screens/settings/ui_language_ext_button.h"
#include "game/screens/settings/ui_name_input_popup.h"
#include "game/screens/settings/ui_setting_popup.h"
#include "game/screens/vip/check_ads.h"
#include "game/screens/vip/ui_banner_ads.h"
#include "game/screens/widgets/child_size_fitter.h"
#include "game/screens/widgets/loading_text_animation.h"
#include "game/screens/widgets/ui_fader.h"
#include "game/screens/widgets/ui_flash_button.h"
#include "game/screens/widgets/ui_panel_deselect.h"
#include "game/screens/widgets/ui_sorting_canvas.h"

namespace brontel {

namespace {

void RegisterFrame() {
  // Start overrides nothing in Component, so it is registered by name, while OnEnabled and
  // OnDisabled are overrides and need no entry.
  RegisterClass<LobbyNavigation>("LobbyNavigation").Operation("Start", &LobbyNavigation::Start);
  // Six of the header's eight popup methods are listed. ShowSettingPopup and ShowInformationPopup
  // are missing because UIHeader::OnEnabled ties them to their buttons in code.
  RegisterClass<UIHeader>("UIHeader")
      .Operation("ShowDealPopup", &UIHeader::ShowDealPopup)
      .Operation("ShowRateUsPopup", &UIHeader::ShowRateUsPopup)
      .Operation("ShowNotificationPopup", &UIHeader::ShowNotificationPopup)
      .Operation("ShowNoInternetPopup", &UIHeader::ShowNoInternetPopup)
      .Operation("ShowPurchaseSuccessfulPopup", &UIHeader::ShowPurchaseSuccessfulPopup)
      .Operation("ShowPurchaseFailedPopup", &UIHeader::ShowPurchaseFailedPopup);
  RegisterClass<UILoading>("UILoading");
  // Needs no operation, as its OnEnabled starts the routine that takes the cover away.
  RegisterClass<UILoadingTemp>("UILoadingTemp");
  // Play is no operation either: the view adds it to its button whenever it is enabled.
  RegisterClass<UIMainView>("UIMainView");
  RegisterClass<UIManager>("UIManager");
  RegisterClass<UINavBarButton>("UINavBarButton").Operation("ClickButton", &UINavBarButton::ClickButton);
  RegisterClass<UINavbar>("UINavbar");
  // Registered with the lobby, but the collection's cards and its upgrade popup hold one as well,
  // so they depend on this entry too.
  RegisterClass<UITroopContainer>("UITroopContainer");
}

// The settings popup and what belongs with it: language, name, icon, information and the link
// buttons.
void RegisterSettings() {
  RegisterClass<ButtonOpenLanguagePopup>("ButtonOpenLanguagePopup")
      .Operation("OnClick", &ButtonOpenLanguagePopup::OnClick);
  RegisterClass<LanguagePopup>("LanguagePopup");
  RegisterClass<UIChangeNameButton>("UIChangeNameButton");
  RegisterClass<UIIconContainer>("UIIconContainer");
  RegisterClass<UIInformationPopup>("UIInformationPopup");
  RegisterClass<UILanguageExtButton>("UILanguageExtButton");
  RegisterClass<UINameInputPopup>("UINameInputPopup");
  // The operation's name is spelled just like the method's. Whoever corrects the spelling has to
  // treat the text as a separate name, since whatever looks it up must change with it.
  RegisterClass<UIPrivacyPolicyButton>("UIPrivacyPolicyButton")
      .Operation("OpentPrivacyPolicyLink", &UIPrivacyPolicyButton::OpentPrivacyPolicyLink);
  RegisterClass<UISettingPopup>("UISettingPopup").Operation("ShowLanguagePopup", &UISettingPopup::ShowLanguagePopup);
  RegisterClass<UISupportMailButton>("UISupportMailButton")
      .Operation("OpenSupportEmailLink", &UISupportMailButton::OpenSupportEmailLink);
}

// The popups that the header opens by name, such as the deal and the rating, and the cheat popup
// with its button.
void RegisterPopups() {
  RegisterClass<UICheatButton>("UICheatButton");
  // Each cheat is an operation of its own, so a new one needs a line here besides its method
  // before it can be called by name.
  RegisterClass<UICheatPopup>("UICheatPopup")
      .Operation("CheatUnlockTroop", &UICheatPopup::CheatUnlockTroop)
      .Operation("CheatAddCardFragments", &UICheatPopup::CheatAddCardFragments)
      .Operation("CheatAddDiamonds", &UICheatPopup::CheatAddDiamonds)
      .Operation("CheatAddTrophies", &UICheatPopup::CheatAddTrophies)
      .Operation("CheatWinRound", &UICheatPopup::CheatWinRound)
      .Operation("CheatLoseRound", &UICheatPopup::CheatLoseRound);
  RegisterClass<UIDealPopup>("UIDealPopup");
  RegisterClass<UINoInternetPopup>("UINoInternetPopup");
  RegisterClass<UINotificationPopup>("UINotificationPopup");
  RegisterClass<UIPurchaseFinishPopup>("UIPurchaseFinishPopup");
  RegisterClass<UIRateUsPopup>("UIRateUsPopup");
}

// None of these classes has an operation, so nothing in them can be called by name through this
// table.
void RegisterAdvertsAndPurchases() {
  RegisterClass<CheckAds>("CheckAds");
  RegisterClass<IAPNotificationPopup>("IAPNotificationPopup");
  RegisterClass<IAPPurchaseHandler>("IAPPurchaseHandler");
  RegisterClass<ProcessingSystemPopup>("ProcessingSystemPopup");
  RegisterClass<UIBannerAds>("UIBannerAds");
}

// Small helpers that are not bound to one screen.
void RegisterWidgets() {
  RegisterClass<ChildSizeFitter>("ChildSizeFitter");
  RegisterClass<LoadingTextAnimation>("LoadingTextAnimation");
  // The only widget here with an operation, so that a fade can be asked for by name.
  RegisterClass<UIFader>("UIFader").Operation("SetVisible", &UIFader::SetVisible);
  RegisterClass<UIFlashButton>("UIFlashButton");
  RegisterClass<UIPanelDeselect>("UIPanelDeselect");
  RegisterClass<UISortingCanvas>("UISortingCanvas");
}

}  // namespace

// Has to run before anything looks up one of these classes by its name. A new lobby class goes
// into the group that fits it, and a new group has to be called from here.
void RegisterLobbyClasses() {
  // Comes from the boot screens and fits none of the groups, so it is registered on its own.
  RegisterClass<SocialLogin>("SocialLogin");
  RegisterFrame();
  RegisterSettings();
  RegisterPopups();
  RegisterAdvertsAndPurchases();
  RegisterWidgets();
}

}  // namespace brontel
