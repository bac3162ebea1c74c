#include "ui/classes.h"

#include "economy/classes.h"
#include "ui/controls/open_hyper_link.h"
#include "ui/controls/ui_open_link_button.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_rating.h"
#include "ui/controls/ui_version_text.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/display/fps_display.h"
#include "ui/display/render_scaler.h"
#include "ui/layout/deferred_size_fitter.h"
#include "ui/layout/invert_safe_area.h"
#include "ui/layout/keep_square_ratio.h"
#include "ui/layout/nested_scroll_view.h"
#include "ui/layout/row_aligned_grid_layout.h"
#include "ui/progress/ui_game_update_progressor.h"
#include "ui/progress/ui_progress_bar.h"
#include "ui/screens/base_drawer.h"
#include "ui/screens/base_popup.h"
#include "ui/screens/base_toast.h"
#include "ui/screens/base_tooltip.h"
#include "ui/screens/base_view.h"
#include "ui/spline/catmull_rom_spline.h"
#include "ui/spline/catmull_rom_spline_controller.h"
#include "ui/tabs/ui_pages.h"
#include "ui/tabs/ui_switch_target.h"
#include "ui/tabs/ui_switcher.h"
#include "ui/tabs/ui_tab.h"
#include "ui/tabs/ui_tab_item.h"

namespace korvel {
namespace {

void RegisterScreenWidgets() {
  RegisterClass<BaseDrawer>("BaseDrawer").Operation("Close", &BaseDrawer::Close);
  RegisterClass<BasePopup>("BasePopup").Operation("Hide", &BasePopup::Hide);
  RegisterClass<UIToastContent>("UIToastContent");
  RegisterClass<BaseToast>("BaseToast").Operation("Hide", &BaseToast::Hide);
  RegisterClass<BaseTooltip>("BaseTooltip").Operation("Hide", &BaseTooltip::Hide);
  RegisterClass<BaseView>("BaseView");
  RegisterFunction("BaseToast.Show", &BaseToast::Show);
}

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

void RegisterControlWidgets() {
  RegisterClass<UIPages>("UIPages");
  RegisterClass<UISwitchColorTarget>("UISwitchColorTarget");
  RegisterClass<UISwitchImageTarget>("UISwitchImageTarget");
  RegisterClass<UISwitchTextTarget>("UISwitchTextTarget");
  RegisterClass<UISwitcher>("UISwitcher")
      .Operation("Toggle", &UISwitcher::Toggle)
      .Operation("SetOn", &UISwitcher::SetOn);
  RegisterClass<UISwitcherButton>("UISwitcherButton");
  RegisterClass<UISwitcherGroup>("UISwitcherGroup");
  RegisterClass<UITab>("UITab").Operation("FocusTab", static_cast<void (UITab::*)(int)>(&UITab::FocusTab));
  RegisterClass<UITabContent>("UITabContent");
  RegisterClass<UITabItem>("UITabItem").Operation("InvokeClick", &UITabItem::InvokeClick);
  RegisterClass<OpenHyperLink>("OpenHyperLink");
  RegisterClass<UIOpenLinkButton>("UIOpenLinkButton");
  RegisterClass<UIRadioButton>("UIRadioButton");
  RegisterClass<UIRatingStar>("UIRatingStar");
  RegisterClass<UIRating>("UIRating").Operation("DoRate", &UIRating::DoRate);
  RegisterClass<UIVersionText>("UIVersionText");
  RegisterClass<UICountDownTime>("UICountDownTime");
  RegisterClass<UICountDownTimeV2>("UICountDownTimeV2");
}

void RegisterRewardWidgets() {
  RegisterClass<UIGameUpdateProgressor>("UIGameUpdateProgressor");
  RegisterClass<UIProgressBar>("UIProgressBar");
  RegisterClass<UIProgress>("UIProgress");
}

}  // namespace

void RegisterUiClasses() {
  RegisterEconomyClasses();
  RegisterScreenWidgets();
  RegisterLayoutWidgets();
  RegisterControlWidgets();
  RegisterRewardWidgets();
}

}  // namespace korvel
