/*
 * Drives popups, views, drawers, toasts, tooltips and list containers in a test world, and checks
 * what they show and when they go. The fixture registers the component names that the YAML
 * snippets use and puts three templates under names such as Diary, which the tests then open.
 * Tests act through direct calls and taps and let time pass with Run, so their waits must fit the
 * animations: a check that comes too early meets a widget still on its way. The list tests build
 * bare nodes and compare the numbers that their widgets hold.
 */
#include "engine/data/assets.h"
#include "engine/draw/screen.h"
#include "facades/tracking/tracking_manager.h"
#include "support/canvas.h"
#include "ui/classes.h"
#include "ui/lists/ui_base_list_container.h"
#include "ui/lists/ui_list_container.h"
#include "ui/screens/base_drawer.h"
#include "ui/screens/base_popup.h"
#include "ui/screens/base_toast.h"
#include "ui/screens/base_tooltip.h"
#include "ui/screens/base_view.h"

namespace {

using namespace korvel;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

struct DiaryPopup : BasePopup {
  // The cast needs exactly a std::string: a bare literal among the parameters would arrive as a
  // const char* and throw std::bad_any_cast.
  void SetParams(const Params& parameters) override { diary.push_back(std::any_cast<std::string>(parameters.at(0))); }
  void OnShow() override { diary.push_back("show"); }
  void OnShowDone() override { diary.push_back("shown"); }
  void OnWillHide() override { diary.push_back("hide"); }

  std::vector<std::string> diary;

  FIELDS(DiaryPopup, (BasePopup))
};

struct NumberWidget : BaseUIData<int> {
  void SetData(const int& data) override { number = data; }

  int number = 0;

  FIELDS(NumberWidget, (BaseUIData))
};

class Screens : public WorldTest {
 protected:
  Screens() {
    RegisterUiClasses();
    RegisterClass<DiaryPopup>("DiaryPopup");
    RegisterClass<NumberWidget>("NumberWidget");
    Assets::Override("templates/popups/Diary.yaml", "{extends: ui/popup, DiaryPopup: {}}");
    Assets::Override("templates/popups/Toast.yaml", "{extends: widgets/toast, with: {term: TXT_SOLD_OUT}}");
    Assets::Override("templates/popups/Hint.yaml",
                     "{extends: widgets/tooltip, with: {term: TXT_FREE}, BaseTooltip: {offset: [10, 20]}}");
  }

  // The first wait lets the popup finish appearing, so that "shown" comes before "hide". The
  // second lets it finish hiding, so that the next call meets the popup after it.
  void CloseFrontPopup() {
    Run(0.5);
    Tap("CloseButton");
    Run(0.3);
  }
};

TEST_F(Screens, APopupGetsItsParametersAndHooksInOrder) {
  const auto popup = BasePopup::ShowWithParams<DiaryPopup>("Diary", {std::string("given")});
  popup->onHide = [&] { popup->diary.push_back("hidden"); };
  CloseFrontPopup();
  EXPECT_THAT(popup->diary, ElementsAre("given", "show", "shown", "hide", "hidden"));
  EXPECT_THAT([] { BasePopup::Show("Nothing"); },
              testing::ThrowsMessage<NullReferenceError>("Popup Nothing does not exist!"));
}

TEST_F(Screens, PopupsThatWantAnEmptyQueueLetOthersGoFirstAndShowOnce) {
  std::string order;
  // e skips the queue and opens over a, so it closes first, and a follows. Then d passes b and c,
  // which wait until nothing else is queued, and these two keep the order in which they asked:
  // "eadbc".
  for (const auto& [letter, method] : {std::pair{'a', PopupShowMethod::QUEUE},
                                       {'b', PopupShowMethod::QUEUE_EMPTY},
                                       {'c', PopupShowMethod::QUEUE_EMPTY},
                                       {'d', PopupShowMethod::QUEUE},
                                       {'e', PopupShowMethod::NO_QUEUE}}) {
    BasePopup::Show<DiaryPopup>("Diary", method)->onHide = [&order, letter] { order += letter; };
  }
  for (int i = 0; i < 5; ++i) CloseFrontPopup();
  EXPECT_EQ(order, "eadbc");
  EXPECT_THAT(Showable::ShowingNames(), IsEmpty());
}

TEST_F(Screens, AViewIsReportedOncePerShowing) {
  int entries = 0;
  TrackingManager::onSent->Add([&](const auto& event) { entries += event.Name() == "enter_view"; });
  View& view = *PutOnCanvas("{extends: ui/view, BaseView: {}}").Get<View>();
  view.Show();
  // The view is already showing, so this adds no entry. After InstantHide the next Show counts
  // again: 1 + 0 + 1 = 2.
  view.Show();
  view.InstantHide();
  view.Show();
  EXPECT_EQ(entries, 2);
}

TEST_F(Screens, ADrawerClosesByItselfWhileTheGameIsPaused) {
  Node& node = PutOnCanvas("{extends: ui/drawer, BaseDrawer: {}}", "News");
  // Game time stands still from here, so the drawer has to count its stay in unscaled time: still
  // shown after 2.2 seconds, inactive by 2.7.
  GetClock().timeScale = 0;
  EXPECT_TRUE(BaseDrawer::Open<BaseDrawer>("News"));
  Run(2.2);
  EXPECT_TRUE(node.Get<Drawer>()->IsShown());
  Run(0.5);
  EXPECT_FALSE(node.IsActive());
  // A missing drawer gives a false result and a logged error, where a missing popup throws.
  EXPECT_FALSE(BaseDrawer::Open<BaseDrawer>("Nothing"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Drawer Nothing does not exist!"));
}

TEST_F(Screens, AToastStacksTenLinesLetsTapsThroughAndGoesAfterTheLast) {
  PutOnCanvas("{extends: ui/button, position: [0, 250], Button: {onClick: BaseToast.Show(Toast)}}");
  for (int i = 0; i < 12; ++i) Tap("Test");
  const Ref<BaseToast> toast = BaseToast::Ins();
  EXPECT_EQ(toast->GetNode().GetAllInChildren<UIToastContent>().size(), 10u);
  Run(1.65);
  EXPECT_FALSE(toast->Hiding());
  // Stops as soon as hiding begins, because the next tap has to land during it: that tap must open
  // a new toast with one line, not add a line to the old one.
  ASSERT_TRUE(RunUntil([&] { return toast->Hiding(); }, 1));

  Tap("Test");
  Run(0.5);
  EXPECT_FALSE(toast);
  EXPECT_EQ(BaseToast::Ins()->GetNode().GetAllInChildren<UIToastContent>().size(), 1u);
}

TEST_F(Screens, ATooltipLeansAwayFromTheNearEdgesAndMakesWayForTheNext) {
  struct Case {
    Vec2 target, pivot, position;
  };
  // The pivot's x is the target's x over 1080, as in 972 / 1080 = 0.9. The offset of 10 and 20 is
  // added, but subtracted for the target near the far corner: 972 - 10 = 962 and 1728 - 20 = 1708.
  for (const auto& [target, pivot, position] :
       {Case{{540, 960}, {0.5f, 0}, {550, 980}}, Case{{972, 1728}, {0.9f, 1}, {962, 1708}},
        Case{{108, 100}, {0.1f, 0}, {118, 120}}}) {
    Node& node = PutOnCanvas("{}");
    node.SetPosition(target);
    BaseTooltip::Show("Hint", node);
    Run(0.5);
    const Node& bubble = BaseTooltip::Ins()->GetPopup().Container();
    EXPECT_LT(glm::distance(bubble.Pivot(), pivot), 0.001f);
    EXPECT_LT(glm::distance(bubble.Position(), position), 0.01f);
    // The tooltip of the round before was never closed here, so a single name shows that the new
    // one replaced it.
    EXPECT_THAT(Showable::ShowingNames(), ElementsAre("Hint"));
  }
  TapAt({500, 500});
  Run(0.3);
  EXPECT_FALSE(BaseTooltip::Ins());
}

// The numbers that the widgets show, with 0 for a hidden one.
std::vector<int> Shown(const Node& container) {
  std::vector<int> numbers;
  for (const auto& widget : container.GetAllInChildren<NumberWidget>(Inactive::Include)) {
    numbers.push_back(widget->GetNode().IsActive() ? widget->number : 0);
  }
  return numbers;
}

TEST_F(Screens, AListReusesHidesReplacesAndDestroysItsWidgets) {
  Node& node = Build("children: {Seed: {NumberWidget: {}}}");
  UIListContainer<int, NumberWidget> list;
  int sum = 0;
  // The callback sees each widget with its data already set, hence 1 + 2 + 3 = 6.
  list.SetList(&node, {1, 2, 3}, [&](NumberWidget& widget) { sum += widget.number; });
  EXPECT_EQ(sum, 6);
  const Ref<NumberWidget> second = list.UIList()[1];
  list.SetList(&node, {7});
  EXPECT_THAT(Shown(node), ElementsAre(7, 0, 0));
  // The index counts from zero, so the second widget gets 5 * 1 = 5. Reading it through the old
  // handle shows that the widget was reused.
  list.SetList(&node, {4, 5},
               [](const int& number, NumberWidget& widget, int index) { widget.number = number * index; });
  EXPECT_EQ(second->number, 5);

  // Now the old copies are destroyed and new ones made, while the template stays hidden in front,
  // which is the 0 before 8 and 9.
  list.replaceTemplate = true;
  list.SetList(&node, {8, 9});
  EXPECT_FALSE(second);
  EXPECT_THAT(Shown(node), ElementsAre(0, 8, 9));
  list.destroyRedundant = true;
  list.SetList(&node, {});
  EXPECT_THAT(Shown(node), ElementsAre(0));
  EXPECT_THROW(list.SetList(&Build("{}"), {1}), std::out_of_range);
}

TEST_F(Screens, AListWithATemplateOutsideMayEmptyItsContainer) {
  Node& node = Build("children: {Row: {active: false, NumberWidget: {}}, Rows: {}}");
  auto& list = node.AddComponent<UIBaseListContainer<int, NumberWidget>>();
  list.container = node.FindChild("Rows");
  // The template is inactive, yet its copies must come out active, or Shown would give zeros.
  list.template_ = *node.FindChild("Row");
  list.destroyRedundant = true;
  list.SetList({1, 2});
  EXPECT_THAT(Shown(*list.container), ElementsAre(1, 2));
  list.SetList({});
  EXPECT_EQ(list.container->ChildCount(), 0);
}

}  // namespace
