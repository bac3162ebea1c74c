/*
 * Tests for the general UI controls. They build small trees from YAML, drive them with taps,
 * drags, events or direct calls, run frames, and compare what the nodes then show. The Widgets
 * fixture registers the UI classes on top of the engine's, builds the tab layout that several
 * tests share, and holds one list in which tests note what they hear or read, so that order and
 * repeats are checked in one comparison.
 */
#include "engine/flow/messages.h"
#include "engine/input/input.h"
#include "engine/window/display.h"
#include "platform/device/desktop.h"
#include "support/canvas.h"
#include "ui/classes.h"
#include "ui/controls/open_hyper_link.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_rating.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/layout/invert_safe_area.h"
#include "ui/layout/nested_scroll_view.h"
#include "ui/navigation/navigation_listeners.h"
#include "ui/progress/ui_game_update_progressor.h"
#include "ui/progress/ui_progress_bar.h"
#include "ui/tabs/ui_pages.h"

namespace {

using namespace korvel;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public WorldTest {
 protected:
  // Runs after the WorldTest constructor, which has registered the engine classes and made the
  // world. Without it the templates below could not name UI components.
  Widgets() { RegisterUiClasses(); }

  // Three pages, each 1000 wide, as part of a list that scrolls up and down.
  Node& PutTabs(std::string_view kind) {
    // The text passes through fmt::format, so doubled braces stand for single ones and the lone {}
    // takes the kind: "pages" gives widgets/pages. The insets of 40 leave 1000 of a width of 1080.
    // TabC alone carries a navigation item, which lets GoToShop select it.
    return PutOnCanvas(fmt::format(R"(
      extends: ui/viewport
      inset: [40, 0, 40, 0]
      ScrollView: {{content: Content}}
      children:
        Content:
          size: [0, 4000]
          children:
            Bar:
              extends: widgets/{}
              children:
                Cursor: {{}}
                Labels:
                  children:
                    TabA: {{extends: widgets/tab_item, with: {{page: A}}}}
                    TabB: {{extends: widgets/tab_item, with: {{page: B}}}}
                    TabC: {{extends: widgets/tab_item, with: {{page: C}}, NavigationTabItem: {{navigationPathId: GoToShop, tabItem: .}}}}
                Contents:
                  children:
                    A: {{anchor: fill, UITabContent: {{}}}}
                    B: {{anchor: fill, UITabContent: {{}}}}
                    C: {{anchor: fill, UITabContent: {{}}}})",
                                   kind));
  }

  // The active pages, each with its distance from the middle.
  static std::string Pages(const Node& root) {
    std::string pages;
    for (const auto& page : root.GetAllInChildren<UITabContent>()) {
      // The sign is printed even for zero, and adding 0.0f turns a rounded minus zero into plus
      // zero: a page at -0.3 reads "A+0", not "A-0".
      pages += fmt::format("{}{:+.0f}", page->GetNode().name, std::round(page->GetNode().AnchoredPosition().x) + 0.0f);
    }
    return pages;
  }

  // Filled in the order things happen. ElementsAre compares the whole list, so an extra, missing
  // or repeated entry fails the test.
  std::vector<std::string> heard;
};

TEST_F(Widgets, TabsSwitchPagesAndTheCursorTravels) {
  Node& root = PutTabs("tabs");
  UITab& bar = Part<UITab>(root, "Bar");
  bar.cursor = root.FindDescendant("Cursor");
  bar.onTabSelected.Add([this](UITabItem& item) { heard.push_back(item.Name()); });
  EXPECT_EQ(Pages(root), "A+0");
  // The tab of the open page takes no tap.
  EXPECT_FALSE(CanTap("TabA"));

  GameEvents::Send("GoToShop");
  Run(0.25);
  EXPECT_EQ(Pages(root), "C+0");
  EXPECT_NEAR(bar.cursor->Size().x, root.FindDescendant("TabC")->Size().x / 2, 1);
  Tap("TabB");
  // B is already open and index 3 lies past the three tabs, so neither call raises an event: heard
  // stays at C and B.
  bar.FocusTab("B");
  bar.FocusTab(3);
  EXPECT_THAT(heard, ElementsAre("C", "B"));
  // A name without a tab throws, unlike the index past the end above.
  EXPECT_THROW(bar.FocusTab("Z"), NullReferenceError);
}

TEST_F(Widgets, PagesTurnPastTheThresholdAndSpringBackBeforeIt) {
  Node& root = PutTabs("pages");
  UIPages& pages = Part<UIPages>(root, "Bar");
  pages.onPageWillChange.Add([this](UITabItem& item) { heard.push_back("to " + item.Name()); });
  pages.onPageChanged.Add([this](UITabItem& item) { heard.push_back("at " + item.Name()); });

  // This drag of 199 falls just short of the threshold and springs back to A. The next one, of
  // 200, is a fifth of the page's 1000 and turns it.
  Drag({700, 900}, {501, 900});
  Run(0.5);
  EXPECT_EQ(Pages(root), "A+0");
  Drag({700, 900}, {500, 900});
  // No Run comes before this check, so both pages are caught on their way: A left of the middle, B
  // still right of it.
  EXPECT_THAT(Pages(root), testing::MatchesRegex(R"(A-[0-9]+B\+[0-9]+)"));
  // While the page is turning, neither the tap on TabC nor another long drag may take effect. Had
  // either done so, heard would have "to C" right after "to B".
  Tap("TabC");
  Drag({700, 900}, {200, 900}, 0.1f);
  Run(0.5);
  EXPECT_EQ(Pages(root), "B+0");

  Tap("TabA");
  Run(0.5);
  // Goes from A straight to C; heard gets no entry for B in between.
  Tap("TabC");
  Run(0.5);
  EXPECT_EQ(Pages(root), "C+0");
  EXPECT_THAT(heard, ElementsAre("to B", "at B", "to A", "at A", "to C", "at C"));
}

TEST_F(Widgets, PagesLeaveOtherDragsToTheListAroundThem) {
  Node& root = PutTabs("pages");
  // A is the first page, so a drag to the right has nothing to turn to.
  Drag({200, 900}, {800, 900});
  // Moves 20 across and 400 along the other axis, so the list around the pages takes the drag and
  // scrolls by about 400.
  Drag({540, 500}, {560, 900}, 0.3f, 0.5f);
  EXPECT_NEAR(root.Get<ScrollView>()->ScrollOffset().y, 400, 25);
  // Puts the list back to its start, so that the tabs are in reach for the taps and drags that
  // follow.
  root.Get<ScrollView>()->SetNormalizedPosition({0, 1});

  // After this call neither a drag of 600, far past the threshold, nor a tap on TabB leaves page
  // A.
  Part<UIPages>(root, "Bar").SetVisiblePage(1);
  Drag({800, 900}, {200, 900});
  Tap("TabB");
  Run(0.5);
  EXPECT_EQ(Pages(root), "A+0");
}

TEST_F(Widgets, ANestedStripKeepsOnlyTheDragsThatGoItsWay) {
  // The strip scrolls sideways and the list around it up and down. The larger part of the move
  // decides: (-300, 100) moves the strip, (-100, 300) the list. On a tie, (-300, 300), the strip
  // keeps the drag.
  for (const auto& [move, staysInside] :
       {std::pair{Vec2(-300, 100), true}, {{-300, 300}, true}, {{-100, 300}, false}}) {
    Node& root = PutOnCanvas(R"(
      extends: ui/scroll_list
      children:
        Content:
          children:
            Strip:
              extends: ui/viewport
              size: [0, 5000]
              anchor: center
              NestedScrollView: {content: Content, horizontal: true, vertical: false}
              children: {Content: {anchor: fill-left, pivot: left, size: [4000, 0]}})");
    Drag({800, 600}, Vec2(800, 600) + move, 0.25f);
    EXPECT_EQ(Part<ScrollView>(root, "Strip").ScrollOffset().x > 0, staysInside);
    EXPECT_EQ(root.Get<ScrollView>()->ScrollOffset().y > 0, !staysInside);
    // The next case drags across the same spot, so this tree has to be gone by then.
    root.DestroyNow();
  }
}

TEST_F(Widgets, AGroupKeepsOneSwitcherOnEvenAfterItWasSwitchedOffFromOutside) {
  Node& group = PutOnCanvas(R"(
    ColumnLayout: {}
    UISwitcherGroup: {}
    children:
      One: {extends: widgets/switcher_button, with: {on: true}}
      Two: {extends: widgets/switcher_button})");
  // The first tap switches Two on and One off. The second hits the switcher that is already on,
  // which stays on, so Two keeps the green face.
  Tap("Two");
  Tap("Two");
  EXPECT_EQ(Part<Image>(group, "One/Face").sprite.Key(), "ui/button_slate");
  EXPECT_EQ(Part<Image>(group, "Two/Face").sprite.Key(), "ui/button_green");
  // Switching off by a call, unlike by a tap, does leave Two off. The group must not still take it
  // for the one that is on, or the next tap would do nothing.
  Part<UISwitcher>(group, "Two").SetOn(false);
  Tap("Two");
  EXPECT_TRUE(Part<UISwitcher>(group, "Two").On());
}

TEST_F(Widgets, ARadioButtonCountsOnFromItsFirstNode) {
  Node& node = PutOnCanvas(R"({extends: widgets/radio_button, with: {defaultValue: 30,
    nodes: [{name: Low, value: 10}, {name: Mid, value: 20}, {name: High, value: 30}]}})");
  // The label is read before each tap. The default of 30 shows High, yet the first tap gives Mid,
  // because counting starts from the first node and not from the one shown. Then come High and,
  // past the end, Low. The fourth tap goes from Low to Mid, hence the value of 20 below.
  for (int i = 0; i < 4; ++i, Tap("Test")) heard.push_back(Part<Label>(node, "Caption").Text());
  EXPECT_THAT(heard, ElementsAre("High", "Mid", "High", "Low"));
  EXPECT_EQ(node.Get<UIRadioButton>()->Value(), 20);
}

TEST_F(Widgets, OnlyTheBestRatingGoesOnToTheStore) {
  Node& node = PutOnCanvas("extends: widgets/rating");
  node.Get<UIRating>()->onRated.Add([this](int stars) { heard.push_back(std::to_string(stars)); });
  // Four stars are lit at the start, so the first press of RateButton rates 4, which the listener
  // hears but which opens no page. Only the 5 adds a request.
  EXPECT_FALSE(node.FindDescendant("Star5/Lit")->IsActive());
  Tap("RateButton");
  EXPECT_THAT(platform::Desktop::Ins().requestedUrls, IsEmpty());
  Tap("Star5");
  Tap("RateButton");
  EXPECT_THAT(heard, ElementsAre("4", "5"));
  EXPECT_EQ(platform::Desktop::Ins().requestedUrls.size(), 1u);
}

TEST_F(Widgets, ALinkLightsUnderThePointerAndOpens) {
  Node& node = PutOnCanvas(R"({extends: widgets/link_text, size: [900, 64],
    with: {text: 'Before <link="https://example.com/a">the link</link> behind'}})");
  // x = 340 falls on the words before the link, and 540, the middle, on the link itself. Only the
  // second tap may light it and open its address.
  TapAt({540 - 200, 960});
  EXPECT_FALSE(node.Get<OpenHyperLink>()->IsLinkHighlighted());
  TapAt({540, 960});
  EXPECT_TRUE(node.Get<OpenHyperLink>()->IsLinkHighlighted());
  EXPECT_THAT(platform::Desktop::Ins().requestedUrls, ElementsAre("https://example.com/a"));
}

TEST_F(Widgets, CountdownsFormatTheTimeLeft) {
  Node& node = PutOnCanvas(R"(children: {
    One: {Label: {}, UICountDownTime: {timeText: .}},
    Two: {Label: {}, UICountDownTimeV2: {timeText: ., secondsFormat: 'm\m'}}})");
  // The rows sit at the edges where the two formats part. At exactly 60 the second still uses its
  // secondsFormat, "1m", and at 60.5 it shows "01:00". At 3599.5 the first already shows a full
  // hour, the second "59:59". 90061 is 86400 + 3600 + 60 + 1, one of each unit. A duration of 0
  // leaves the text of the row before, so the last row depends on its place.
  const std::tuple<float, const char*, const char*> cases[] = {{0.5f, "00:00", "0m"},
                                                               {60, "01:00", "1m"},
                                                               {60.5f, "01:00", "01:00"},
                                                               {3598.5f, "59:58", "59:58"},
                                                               {3599.5f, "01:00:00", "59:59"},
                                                               {3599.9998f, "01:00:00", "59:59"},
                                                               {3600, "01:00:00", "01:00"},
                                                               {90061, "1d 01:01:01", "1d 01:01:01"},
                                                               {0, "1d 01:01:01", "1d 01:01:01"}};
  for (const auto& [seconds, first, second] : cases) {
    // No frame runs between the start and the checks, so the text has to be set by this call
    // itself.
    for (const auto& countdown : node.GetAllInChildren<UICountDownTime>()) countdown->StartWithDuration(seconds);
    EXPECT_EQ(Part<Label>(node, "One").Text(), first) << seconds;
    EXPECT_EQ(Part<Label>(node, "Two").Text(), second) << seconds;
  }
}

TEST_F(Widgets, ACountdownCountsTheTimeItWasHiddenAndEndsOnceATickLate) {
  Node& node = PutOnCanvas("extends: widgets/countdown");
  auto& countdown = *node.Get<UICountDownTime>();
  countdown.OnEndCountdown.Add([this] { heard.push_back("end"); });
  // Scaled time stands still from here on, so the countdown can only end if it does not depend on
  // it.
  GetClock().timeScale = 0;
  countdown.StartWithDuration(10);
  node.SetActive(false);
  Run(12);
  node.SetActive(true);
  // The 12 s spent hidden exceed the 10 s of the countdown, so the text is at zero soon after the
  // node returns. The end is raised by a later tick: not within this half second, but once within
  // the 3 s after it.
  Run(0.5);
  EXPECT_EQ(Part<Label>(node, "Time").Text(), "00:00");
  EXPECT_THAT(heard, IsEmpty());
  Run(3);
  EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(Widgets, ProgressBarsClampTheFillButNotTheText) {
  Node& node = PutOnCanvas(
      "{extends: widgets/progress, children: {Percent: {Label: {}}}, UIProgressBar: {progressText: Percent}}");
  UIProgressBar& bar = *node.Get<UIProgressBar>();
  bar.inverse = true;
  // With inverse on, 0.25 fills 1 - 0.25 = 0.75, and both values outside 0 to 1 leave the fill at
  // 0. The text keeps the value as given, even "-20%" and "150%".
  for (const auto& [value, fill, text] :
       {std::tuple{-0.2f, 0.0f, "-20%"}, {0.25f, 0.75f, "25%"}, {1.5f, 0.0f, "150%"}}) {
    bar.SetPercent(value);
    EXPECT_EQ(bar.image->FillAmount(), fill);
    EXPECT_EQ(bar.progressText->Text(), text);
  }
  // A goal of 0 out of 0 must not spoil the call after it. That one, 3 of 10, ends at a fill of
  // 0.3 and not 0.7, although the bar is still inverse.
  node.Get<UIProgress>()->SetProgress(0, 0, 2);
  node.Get<UIProgress>()->SetProgress(3, 10, 0.2f);
  Run(3);
  EXPECT_FLOAT_EQ(bar.image->FillAmount(), 0.3f);
  EXPECT_EQ(Part<Label>(node, "Caption").Text(), "3 / 10");
}

TEST_F(Widgets, TheUpdateBarShowsOnlyDuringTheDownload) {
  Node& node = PutOnCanvas("extends: widgets/update_progress");
  EXPECT_FALSE(node.FindChild("Fill")->IsActive());
  platform::AppUpdateRequest request;
  request.status = platform::AppUpdateStatus::Downloading;
  request.downloadProgress = 0.4f;
  // Raises the shared update event by hand, in place of a real download; 0.4 shows as "40%".
  UIGameUpdateProgressor::OnUpdateProgress()(request);
  Run(0.5);
  EXPECT_TRUE(node.FindChild("Fill")->IsActive());
  EXPECT_EQ(Part<Label>(node, "Caption").Text(), "40%");
}

TEST_F(Widgets, GameEventsPressButtonsAndScrollToItems) {
  // Deaf has navigation components without a path, which must do no harm, and its 4000 units push
  // Far out of view until GoToBattle scrolls there.
  Node& root = PutOnCanvas(R"(
    extends: ui/scroll_list
    NavigationScrollHandler: {scrollView: .}
    children:
      Content:
        children:
          Whole: {extends: ui/button, Button: {gameEvents: [Whole]}, NavigationButtonListener: {navigationPathId: GoToShop, button: .}}
          Half: {extends: ui/button, Button: {gameEvents: [Half]}, NavigationButton: {navigationPathId: GoToShop, button: .}}
          Deaf: {size: 4000, NavigationButton: {}, NavigationListener: {}}
          Far: {extends: ui/button, SizeFitter: {}, NavigationScrollFocusItem: {navigationPathId: GoToBattle}})");
  GameEvents::OnAny().Add([this](const std::string& name) { heard.push_back(name); });
  Part<Button>(root, "Half").onClick.Add([this] { heard.push_back("clicked"); });
  GameEvents::Send("GoToShop");
  // The listener on Whole presses its button in full, so the button's own event goes out. Half
  // gets only its onClick, so the event "Half" is absent. GoToShop comes last because OnAny hears
  // an event after that event's own listeners.
  EXPECT_THAT(heard, ElementsAre("Whole", "clicked", "GoToShop"));
  EXPECT_FALSE(CanTap("Far"));
  GameEvents::Send("GoToBattle");
  Run(1);
  EXPECT_TRUE(CanTap("Far"));
}

TEST_F(Widgets, APartialRowIsCentredOnItsOwn) {
  Node& grid = PutOnCanvas(R"(
    size: [500, 500]
    RowAlignedGridLayout: {constraint: FixedColumnCount, constraintCount: 3, childAlignment: Top}
    children: {A: {}, B: {}, C: {}, D: {}})");
  // Three columns leave D alone in the second row, where it is centred: straight below B, the
  // middle of the first row, and 100 lower.
  EXPECT_EQ(grid.Child(3).Position(), grid.Child(1).Position() - Vec2(0, 100));
}

TEST_F(Widgets, ABackdropReachesOutOfTheSafeAreaAndStaysSquare) {
  Node& panel = PutOnCanvas(R"(
    SafeArea: {applyBottom: false}
    children:
      Ground: {InvertSafeArea: {useNormal: true}}
      Picture: {anchor: fill-y, position: [30, 0], KeepSquareRatio: {}})");
  // Leaves out 60 at the bottom and 120 at the top of a height of 1920. The panel ignores the
  // bottom, so it spans 0 to 1800, while Ground reaches back up to 1920.
  SafeArea::SetScreenSafeArea({{0, 60}, {1080, 1800}});
  Step();
  EXPECT_NEAR(panel.WorldRect().max.y, 1800, 0.01);
  EXPECT_NEAR(panel.WorldRect().min.y, 0, 0.01);
  EXPECT_NEAR(panel.FindChild("Ground")->WorldRect().max.y, 1920, 0.01);
  // The width equals the full 1920, not the panel's 1800.
  EXPECT_EQ(panel.FindChild("Picture")->Size().x, 1920);
}

TEST_F(Widgets, TheRenderScaleFallsWithTheScreensWidth) {
  for (const auto& [width, scale] : {std::pair{540, 1.0f}, {1080, 0.908f}, {1440, 0.88f}}) {
    // Set before the node is built, so that the scaler starts with this width.
    Display::Current().width = width;
    Node& node = Build("{RenderScaler: {}, FPSDisplay: {}}");
    Run(2);
    EXPECT_NEAR(Display::Current().renderScale, scale, 0.001);
    // Frames run in lockstep at a sixtieth of a second, 16.7 ms, so the timing text is exact on
    // any machine.
    EXPECT_EQ(Part<Label>(node, "Timing").Text(), "16.7 ms 60/60 fps");
    EXPECT_EQ(Part<Label>(node, "Resolution").Text(), fmt::format("({},1920)|160 DPI", width));
  }
}

TEST_F(Widgets, AFollowerGoesRoundALoopAndStopsAtTheEndOfAnOpenSpline) {
  for (const bool looping : {true, false}) {
    Node& root = Build(fmt::format(R"(
      CatmullRomSpline: {{controlPoints: [A, B, C, D], isLooping: {}}}
      children:
        A: {{position: [500, 500], Point: {{}}}}
        B: {{position: [900, 500], Point: {{}}}}
        C: {{position: [900, 900], Point: {{}}}}
        D: {{position: [500, 900], Point: {{}}}}
        Bee: {{CatmullRomSplineController: {{catmullRomSpline: .., speed: 2000, smoothTime: 0.05}}}})",
                                   looping));
    // True as soon as Bee comes within 1 of the point, false if that takes more than 20 s.
    const auto reaches = [&](Vec2 point) {
      return RunUntil([&] { return glm::distance(root.FindChild("Bee")->Position(), point) < 1; }, 20);
    };
    EXPECT_TRUE(reaches({900, 900}));
    // On the loop Bee goes on from C to A and round to C again. On the open spline it stops, the
    // wait for A runs out, and && skips the last wait.
    EXPECT_EQ(reaches({500, 500}) && reaches({900, 900}), looping);
  }
}

}  // namespace
