/*
 * Registers the UI's component classes under fixed names, some with named operations.
 * RegisterUiClasses is the one entry point; it runs the economy's registration and then the five
 * local groups. No name occurs twice across the groups and none of them uses another's result, so
 * a new class can go into whichever group fits.
 */
#include "ui/classes.h"

#include "economy/classes.h"
#include "ui/battle_pass/ui_battle_pass_cells.h"
#include "ui/battle_pass/ui_battle_pass_scroller.h"
#include "ui/collect/anim_config.h"
#include "ui/collect/collect_currency_handler.h"
#include "ui/collect/collect_handler.h"
#include "ui/collect/collect_stat_handler.h"
#include "ui/collect/collecting_manager.h"
#include "ui/controls/open_hyper_link.h"
#include "ui/controls/ui_language_scroller.h"
#include "ui/controls/ui_open_link_button.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_rating.h"
#include "ui/controls/ui_toggles.h"
#include "ui/controls/ui_version_text.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/display/fps_display.h"
#include "ui/display/render_scaler.h"
#include "ui/layout/deferred_size_fitter.h"
#include "ui/layout/invert_safe_area.h"
#include "ui/layout/keep_square_ratio.h"
#include "ui/layout/nested_scroll_view.h"
#include "ui/layout/row_aligned_grid_layout.h"
#include "ui/navigation/navigation_listeners.h"
#include "ui/navigation/ui_location.h"
#include "ui/navigation/ui_navigation_trigger.h"
#include "ui/player/ui_currency.h"
#include "ui/player/ui_feature_info.h"
#include "ui/player/ui_notify.h"
#include "ui/player/user_labels.h"
#include "ui/progress/quest_progress_drawer.h"
#include "ui/progress/ui_game_update_progressor.h"
#include "ui/progress/ui_progress_bar.h"
#include "ui/progress/ui_unlock_contents.h"
#include "ui/rewards/ui_base_reward_node.h"
#include "ui/rewards/ui_consumed_rewards.h"
#include "ui/rewards/ui_quest_point_reward.h"
#include "ui/rewards/ui_reward.h"
#include "ui/rewards/ui_reward_detail.h"
#include "ui/screens/base_drawer.h"
#include "ui/screens/base_popup.h"
#include "ui/screens/base_toast.h"
#include "ui/screens/base_tooltip.h"
#include "ui/screens/base_view.h"
#include "ui/shop/ui_price.h"
#include "ui/shop/ui_rewarded_ad.h"
#include "ui/shop/ui_shop.h"
#include "ui/shop/ui_shop_item.h"
#include "ui/spline/catmull_rom_spline.h"
#include "ui/spline/catmull_rom_spline_controller.h"
#include "ui/tabs/ui_pages.h"
#include "ui/tabs/ui_switch_target.h"
#include "ui/tabs/ui_switcher.h"
#include "ui/tabs/ui_tab.h"
#include "ui/tabs/ui_tab_item.h"

namespace korvel {
namespace {

// Takes in ui/screens and ui/navigation. The strings are written out by hand and not derived from
// the types, so renaming a class leaves its registered name as it was.
void RegisterScreenWidgets() {
  // An operation's name is bound to a member function, and it differs by class: a drawer has
  // Close, where popups, toasts and tooltips have Hide.
  RegisterClass<BaseDrawer>("BaseDrawer").Operation("Close", &BaseDrawer::Close);
  RegisterClass<BasePopup>("BasePopup").Operation("Hide", &BasePopup::Hide);
  RegisterClass<UIToastContent>("UIToastContent");
  RegisterClass<BaseToast>("BaseToast").Operation("Hide", &BaseToast::Hide);
  RegisterClass<BaseTooltip>("BaseTooltip").Operation("Hide", &BaseTooltip::Hide);
  RegisterClass<BaseView>("BaseView");
  RegisterClass<NavigationButtonListener>("NavigationButtonListener");
  RegisterClass<NavigationButton>("NavigationButton");
  RegisterClass<NavigationTabItem>("NavigationTabItem");
  RegisterClass<NavigationScrollFocusItem>("NavigationScrollFocusItem");
  RegisterClass<NavigationListener>("NavigationListener");
  RegisterClass<NavigationScrollHandler>("NavigationScrollHandler");
  RegisterClass<UILocation>("UILocation");
  RegisterClass<UINavigationTrigger>("UINavigationTrigger");
  // Show is registered as a function of its own under a dotted name, apart from the operation
  // chained to the BaseToast class.
  RegisterFunction("BaseToast.Show", &BaseToast::Show);
}

// Besides the layout classes this takes in ui/display and ui/spline.
void RegisterLayoutWidgets() {
  RegisterClass<DeferredSizeFitter>("DeferredSizeFitter");
  RegisterClass<InvertSafeArea>("InvertSafeArea");
  RegisterClass<KeepSquareRatio>("KeepSquareRatio");
  RegisterClass<NestedScrollView>("NestedScrollView");
  RegisterClass<RowAlignedGridLayout>("RowAlignedGridLayout");
  RegisterClass<FPSDisplay>("FPSDisplay");
  RegisterClass<RenderScaler>("RenderScaler");
  RegisterClass<Point>("Point");
  RegisterClass<CatmullRomSpline>("CatmullRomSpline");
  RegisterClass<CatmullRomSplineController>("CatmullRomSplineController");
}

// Takes in ui/controls, ui/tabs and ui/countdown. A class without an Operation is registered by
// its name alone.
void RegisterControlWidgets() {
  RegisterClass<UIPages>("UIPages");
  RegisterClass<UISwitchColorTarget>("UISwitchColorTarget");
  RegisterClass<UISwitchImageTarget>("UISwitchImageTarget");
  RegisterClass<UISwitchTextTarget>("UISwitchTextTarget");
  // Operation can be chained, so one class can have several.
  RegisterClass<UISwitcher>("UISwitcher")
      .Operation("Toggle", &UISwitcher::Toggle)
      .Operation("SetOn", &UISwitcher::SetOn);
  RegisterClass<UISwitcherButton>("UISwitcherButton");
  RegisterClass<UISwitcherGroup>("UISwitcherGroup");
  // The cast fixes the form of FocusTab that takes one int and returns nothing, which matters
  // where a name has overloads.
  RegisterClass<UITab>("UITab").Operation("FocusTab", static_cast<void (UITab::*)(int)>(&UITab::FocusTab));
  RegisterClass<UITabContent>("UITabContent");
  RegisterClass<UITabItem>("UITabItem").Operation("InvokeClick", &UITabItem::InvokeClick);
  RegisterClass<OpenHyperLink>("OpenHyperLink");
  RegisterClass<UILanguageButton>("UILanguageButton");
  RegisterClass<UILanguageScroller>("UILanguageScroller").Operation("Confirm", &UILanguageScroller::Confirm);
  RegisterClass<UIOpenLinkButton>("UIOpenLinkButton");
  RegisterClass<UIRadioButton>("UIRadioButton");
  RegisterClass<UIRatingStar>("UIRatingStar");
  RegisterClass<UIRating>("UIRating").Operation("DoRate", &UIRating::DoRate);
  RegisterClass<UIMusicToggle>("UIMusicToggle");
  RegisterClass<UISoundToggle>("UISoundToggle");
  RegisterClass<UIHapticToggle>("UIHapticToggle");
  RegisterClass<UIVersionText>("UIVersionText");
  RegisterClass<UICountDownTime>("UICountDownTime");
  // A class of its own beside UICountDownTime: neither name replaces the other.
  RegisterClass<UICountDownTimeV2>("UICountDownTimeV2");
}

// Takes in ui/player and ui/collect, so the handlers and animation settings for collecting belong
// here too.
void RegisterPlayerWidgets() {
  RegisterClass<UICurrency>("UICurrency");
  RegisterClass<UIFeatureInfo>("UIFeatureInfo");
  RegisterClass<UINotify>("UINotify");
  RegisterClass<UIUserStat>("UIUserStat");
  RegisterClass<UIUserAttribute>("UIUserAttribute");
  RegisterClass<UIProfileID>("UIProfileID");
  RegisterClass<UIUnlockInfo>("UIUnlockInfo");
  RegisterClass<AnimDropConfig>("AnimDropConfig");
  RegisterClass<AnimExploseConfig>("AnimExploseConfig");
  RegisterClass<CollectCurrencyHandler>("CollectCurrencyHandler");
  RegisterClass<CollectChestKeyHandler>("CollectChestKeyHandler");
  RegisterClass<CollectItemHandler>("CollectItemHandler");
  RegisterClass<CollectStatHandler>("CollectStatHandler");
  RegisterClass<CollectingManager>("CollectingManager");
}

// Takes in ui/rewards, ui/shop, ui/progress and ui/battle_pass.
void RegisterRewardWidgets() {
  RegisterClass<UIBaseRewardNode>("UIBaseRewardNode");
  RegisterClass<UIProgressReward>("UIProgressReward");
  // UIBattlePassCell refers to two of these and UIBattlePassFinalCell to one, so the battle pass
  // rows use this class as well as their own.
  RegisterClass<UIBattlePassReward>("UIBattlePassReward");
  RegisterClass<UIConsumedReward>("UIConsumedReward");
  RegisterClass<UIConsumedRewards>("UIConsumedRewards");
  RegisterClass<UIQuestPointReward>("UIQuestPointReward")
      .Operation("OnClick", &UIQuestPointReward::OnClick)
      .Operation("ClaimReward", &UIQuestPointReward::ClaimReward);
  RegisterClass<UIReward>("UIReward");
  RegisterClass<UIRewardDetail>("UIRewardDetail");
  RegisterClass<UIPrice>("UIPrice");
  RegisterClass<UIRewardedAd>("UIRewardedAd");
  RegisterClass<UIRewardedAdGroup>("UIRewardedAdGroup");
  RegisterClass<UIShop>("UIShop");
  RegisterClass<UIShopItem>("UIShopItem");
  RegisterClass<QuestProgressDrawer>("QuestProgressDrawer");
  RegisterClass<UIGameUpdateProgressor>("UIGameUpdateProgressor");
  RegisterClass<UIProgressBar>("UIProgressBar");
  RegisterClass<UIProgress>("UIProgress");
  RegisterClass<UIUnlockContent>("UIUnlockContent");
  RegisterClass<UIUnlockContents>("UIUnlockContents");
  // The base IBattlePassCell is absent because its SetData is pure virtual, so no object of it can
  // be made. The claim buttons need no operation here, as UIBattlePassCell adds its handlers to
  // onClaimClicked in OnFirstFrame.
  RegisterClass<UIBattlePassCell>("UIBattlePassCell");
  RegisterClass<UIBattlePassFinalCell>("UIBattlePassFinalCell");
  RegisterClass<UIBattlePassFinalReward>("UIBattlePassFinalReward");
  // Its cellTemplate and finalCell stand for the two cell classes registered above, so a new kind
  // of row needs an entry here too.
  RegisterClass<UIBattlePassScroller>("UIBattlePassScroller");
}

}  // namespace

// The groups have internal linkage and are reached from outside through this function; a new group
// has to be called here, or its classes stay unregistered.
void RegisterUiClasses() {
  // Done here, so a caller that wants the UI gets the economy's classes without a call of its own.
  RegisterEconomyClasses();
  RegisterScreenWidgets();
  RegisterLayoutWidgets();
  RegisterControlWidgets();
  RegisterPlayerWidgets();
  RegisterRewardWidgets();
}

}  // namespace korvel
