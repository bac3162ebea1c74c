/*
 * Builds controls from short YAML descriptions on a canvas, plays pointer and key input to them,
 * lets simulated time pass and then looks at the nodes and components. A gesture is judged after
 * the frames that Step or Run advances, with waits cut to the length of the animation at hand. The
 * fixture's counter adds up whatever a test hooks to it. Lists and layout groups use round sizes,
 * so that the expected rows and rectangles can be worked out by hand.
 */
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/controls/progressor.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/toggle.h"
#include "engine/controls/tween_animation.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/input/pointer.h"
#include "engine/layout/layout.h"
#include "support/canvas.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};

class Controls : public WorldTest {
 protected:
  void CountClicks(Node& node) {
    node.Get<Button>()->onClick.Add([this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(Controls, AButtonSquashesThenClicksInOrder) {
  Node& node = PutOnCanvas("extends: ui/button");
  std::vector<std::string> heard;
  // Registered before the early listener, yet expected after it: the order comes from the button's
  // events and not from the order of Add.
  node.Get<Button>()->onClick.Add([&] { heard.push_back("click"); });
  node.Get<Button>()->onEarlyClick.Add([&] { heard.push_back("early"); });
  Button::OnAnyClick().Add([&](Button& button) { heard.push_back(button.ButtonName()); });

  // On the rim, which shrinks away from under the finger.
  Input::PressPointer(kMiddle + Vec2(205, 0));
  Run(0.2);
  EXPECT_LT(node.FindChild("Face")->Scale().x, 1);
  EXPECT_THAT(heard, testing::IsEmpty());
  Input::ReleasePointer(kMiddle + Vec2(205, 0));
  Run(0.5);
  EXPECT_THAT(heard, ElementsAre("early", "click", "Test"));
  EXPECT_EQ(node.FindChild("Face")->Scale(), Vec2(1));
}

TEST_F(Controls, TapsQuickerThanAFrameAllCountButAPressThatLeavesDoesNot) {
  CountClicks(PutOnCanvas("extends: ui/button"));
  // Both taps are over before a frame has run; keeping just the latest pointer state would lose
  // one or both of them.
  for (int i = 0; i < 2; ++i) {
    Input::PressPointer(kMiddle);
    Input::ReleasePointer(kMiddle);
  }
  Step(4);
  EXPECT_EQ(clicks, 2);
  Drag(kMiddle, {540, 200});
  Input::PressPointer(kMiddle);
  Input::CancelPointer();
  Step(2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, WhatAFingerCannotHitIsNeitherListedNorClicked) {
  // Each change is merged over a root that holds the button Go, and the flag tells whether Go can
  // then be tapped. Cover is 500 square and lies over Go, so it blocks unless it opts out or is
  // scaled to nothing. In the last case the root lies 400 up and Go 400 down from it, which puts
  // Go at the middle but outside its parent's mask of 100 by 100.
  const std::pair<const char*, bool> cases[] = {
      {"{}", true},
      {"children: {Cover: {size: 500, Image: {}}}", false},
      {"children: {Cover: {size: 500, Image: {hitTest: false}}}", true},
      {"children: {Cover: {size: 500, scale: 0, Image: {}}}", true},
      {"children: {Cover: {size: 500, Image: {}, CanvasGroup: {blocksHits: false}}}", true},
      {"CanvasGroup: {interactable: false}", false},
      {"CanvasGroup: {alpha: 0}", false},
      {"children: {Go: {Button: {interactable: false}}}", false},
      {"{size: 100, position: [0, 400], Mask: {}, children: {Go: {position: [0, -400]}}}", false},
  };
  for (const auto& [change, reachable] : cases) {
    SCOPED_TRACE(change);
    DataTree description = ParseYaml("children: {Go: {extends: ui/button}}", "test.yaml");
    description.Merge(ParseYaml(change, "test.yaml"));
    Node& root = BuildNode(description, "Test", &Popups::MasterCanvas());
    clicks = 0;
    CountClicks(*root.FindChild("Go"));
    EXPECT_EQ(CanTap("Go"), reachable);
    TapAt(kMiddle);
    EXPECT_EQ(clicks, reachable ? 1 : 0);
    root.DestroyNow();
  }
}

TEST_F(Controls, ADisabledButtonTurnsGreyAndItsCopyTurnsBack) {
  Node& node = PutOnCanvas("{extends: ui/button, with: {colour: green}}");
  node.Get<Button>()->SetInteractable(false);
  // Copied while disabled: the copy starts out grey and must still know green, the colour to go
  // back to.
  Node& copy = Template(node).Instantiate(node.Parent());
  EXPECT_EQ(Part<Image>(copy, "Face").sprite.Key(), "ui/button_grey");
  copy.Get<Button>()->SetInteractable(true);
  EXPECT_EQ(Part<Image>(copy, "Face").sprite.Key(), "ui/button_green");
}

struct Selectable : Component, SelectHandler {
  void OnSelect() override { ++selections; }
  int selections = 0;
};

TEST_F(Controls, APressSelectsOnceUntilTheSelectionIsCleared) {
  auto& card = PutOnCanvas("{size: 200, Image: {}}").AddComponent<Selectable>();
  Input::PressPointer(kMiddle);
  Step();
  EXPECT_EQ(card.selections, 1);
  Input::ReleasePointer(kMiddle);
  Step();
  Tap("Test");
  EXPECT_EQ(card.selections, 1);
  Pointer::ClearSelection();
  Tap("Test");
  EXPECT_EQ(card.selections, 2);
}

TEST_F(Controls, AListScrollsUnderItsButtonsGlidesAndSpringsBack) {
  Node& node = PutOnCanvas(R"(
    extends: ui/scroll_list
    anchor: center
    size: [600, 800]
    children:
      Content:
        children:
          Big: {extends: ui/button, size: [0, 3000]})");
  CountClicks(*node.FindDescendant("Big"));
  ScrollView& view = *node.Get<ScrollView>();
  EXPECT_EQ(view.MaxScrollOffset().y, 2200);

  Drag({540, 700}, {540, 1150}, 0.25f, 0.5f);
  Run(1);
  EXPECT_NEAR(view.ScrollOffset().y, 450, 1);
  EXPECT_EQ(clicks, 0);

  // The finger adds 300 to the 450 already scrolled, which makes 750; the rest of the way, past
  // 1200, is the glide. After four seconds the velocity is exactly zero.
  Drag({540, 700}, {540, 1000}, 0.15f);
  Run(4);
  EXPECT_GT(view.ScrollOffset().y, 1200);
  EXPECT_EQ(view.velocity, Vec2());

  TurnWheel(kMiddle, 100);
  Run(1);
  EXPECT_EQ(view.ScrollOffset().y, 0);
  // Pulls 400 pixels beyond the start. The list follows by less than the finger, between 50 and
  // 300, and is back at 0 a second later.
  Drag({540, 1200}, {540, 800});
  EXPECT_THAT(view.ScrollOffset().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  Run(1);
  EXPECT_NEAR(view.ScrollOffset().y, 0, 0.01);
  Tap("Big");
  EXPECT_EQ(clicks, 1);
}

struct NumberList : RecyclingList {
  void OnRowCreated(Node&) override { ++made; }
  void FillRow(Node& row, int index) override {
    row.name = fmt::format("Row{}", index);
    row.SetSize({row.Size().x, index == tallIndex ? 400 : 100});
    // The decrement is reached just when the last row is filled. With pagesLeft at 1 and six
    // items, filling row 5 makes sixteen items, and filling row 15 later would find 0 and add
    // nothing.
    if (index == ItemCount() - 1 && pagesLeft-- > 0) AppendItems(10);
  }

  std::vector<int> Indices() const {
    std::vector<int> indices;
    for (const Row& row : VisibleRows()) indices.push_back(row.index);
    return indices;
  }

  int made = 0;
  int tallIndex = -1;
  int pagesLeft = 0;
};

NumberList& MakeList() {
  Node& node = PutOnCanvas("{extends: ui/viewport, anchor: center, size: [600, 400]}");
  auto& list = node.AddComponent<NumberList>();
  list.content = node.FindChild("Content");
  list.itemTemplate = FromTree<Template>(ParseYaml("{extends: ui/row, size: [600, 100]}", "test.yaml"));
  return list;
}

TEST_F(Controls, TenThousandItemsMakeOnlyTheVisibleRows) {
  NumberList& list = MakeList();
  list.ResetItems(10'000);
  EXPECT_THAT(list.Indices(), ElementsAre(0, 1, 2, 3));
  list.JumpTo(5000, {0.5f, 0.5f});
  // The centred row takes 100 of 400 and leaves 150 on each side: one whole row and half of
  // another, which makes five in view.
  EXPECT_THAT(list.Indices(), ElementsAre(4998, 4999, 5000, 5001, 5002));
  EXPECT_EQ(Pointer::NodeAt(kMiddle)->name, "Row5000");
  Drag({540, 800}, {540, 1100}, 0.05f);
  Run(3);
  EXPECT_GT(list.Indices().front(), 5010);

  float progress = 0;
  list.SmoothScrollTo(99'999, 0.5f, {}, [&](float t) { return progress = t, true; });
  Run(0.6);
  EXPECT_EQ(progress, 1);
  EXPECT_THAT(list.Indices(), ElementsAre(9996, 9997, 9998, 9999));
  list.JumpTo(-2, {});
  EXPECT_EQ(list.Indices().front(), 0);
  // Five is the largest number of rows in view at once, so scrolling has to reuse rows rather than
  // make new ones.
  EXPECT_EQ(list.made, 5);
}

TEST_F(Controls, FillingARowMayResizeItOrAppendAPage) {
  NumberList& list = MakeList();
  list.tallIndex = 1;
  list.pagesLeft = 1;
  list.ResetItems(6);
  EXPECT_THAT(list.Indices(), ElementsAre(0, 1));
  list.JumpTo(3, {1, 1});
  // Aligned to the end, row 3 ends at 700 and the view starts at 300, which is inside the tall row
  // 1. Reckoned with 100 for each row, the view would begin at row 0.
  EXPECT_THAT(list.Indices(), ElementsAre(1, 2, 3));
  list.JumpTo(5, {1, 1});
  EXPECT_EQ(list.ItemCount(), 16);
  EXPECT_THAT(list.Indices(), ElementsAre(2, 3, 4, 5));
  list.ResetItems(0);
  EXPECT_THAT(list.Indices(), testing::IsEmpty());
}

TEST_F(Controls, AnInputFieldEditsByLetterWithinItsLimit) {
  Node& form = PutOnCanvas(R"(
    children:
      Name: {extends: ui/input_field, with: {characterLimit: 6}, position: [0, 200]}
      Secret: {extends: ui/input_field, with: {password: true}})");
  auto& name = Part<InputField>(form, "Name");
  Type("unheard");
  Tap("Name");
  // The newline is dropped and the smiley counts as two, as it does in UTF-16: Zoë is 3, the
  // smiley makes 5, a makes 6, and b no longer fits.
  Type("Zoë\n🙂ab");
  EXPECT_EQ(name.Text(), "Zoë🙂a");
  EXPECT_EQ(name.TextLength(), 6);
  PressKey("Left");
  PressKey("Backspace");
  PressKey("Home");
  PressKey("Delete");
  EXPECT_EQ(name.Text(), "oëa");

  std::string submitted;
  Part<InputField>(form, "Secret").onSubmit.Add([&](const std::string& text) { submitted = text; });
  PressKey("Tab");
  Type("pä");
  PressKey("Return");
  EXPECT_EQ(submitted, "pä");
  EXPECT_EQ(Part<Label>(form, "Secret/Area/Text").Text(), "••");
}

TEST_F(Controls, ATogglesKnobSlidesAndADropdownChooses) {
  Node& form = PutOnCanvas(R"(
    children:
      Choice: {extends: ui/dropdown, position: [0, 200], Dropdown: {options: [One, Two]}}
      Switch: {extends: ui/toggle})");
  Tap("Switch");
  Run(0.3);
  EXPECT_TRUE(Part<Toggle>(form, "Switch").IsOn());
  EXPECT_GT(form.FindDescendant("Knob")->Position().x, kMiddle.x);
  Tap("Choice");
  EXPECT_FALSE(CanTap("Switch"));
  Tap("Option1");
  EXPECT_EQ(Part<Label>(form, "Choice/Caption").Text(), "Two");
  EXPECT_TRUE(CanTap("Switch"));
}

TEST_F(Controls, AProgressorMovesInRealTimeWithinItsEnds) {
  Node& node = PutOnCanvas("{extends: ui/bar, Progressor: {max: 10, label: Caption, format: ValueOfMax}}");
  Progressor& bar = *node.Get<Progressor>();
  GetClock().timeScale = 0;
  bar.SetValue(25);
  Run(0.1);
  EXPECT_THAT(bar.Value(), testing::AllOf(testing::Gt(0), testing::Lt(10)));
  Run(0.3);
  // The 25 was cut to the maximum of 10 when it was set, so a larger maximum does not bring it
  // back: 10 of 40 fills 0.25.
  bar.SetMax(40);
  EXPECT_EQ(Part<Label>(node, "Caption").Text(), "10 / 40");
  EXPECT_EQ(Part<Image>(node, "Fill").FillAmount(), 0.25f);
}

TEST_F(Controls, AuthoredTweensStartFromTheAuthoredPoseEveryTime) {
  Node& node = PutOnCanvas(R"(
    position: [10, 0]
    Image: {}
    TweenAnimation:
      autoPlay: false
      tweens:
        - {id: rise, property: Move, to: [0, 100], seconds: 0.2}
        - {property: Fade, from: 0, seconds: 0.4})");
  TweenAnimation& animation = *node.Get<TweenAnimation>();
  animation.onComplete.Add([this] { ++clicks; });
  animation.Play();
  EXPECT_EQ(node.Get<Image>()->color.a, 0);
  // After 0.3 the move of 0.2 is over but the fade of 0.4 is not, and completion waits for the
  // longest.
  Run(0.3);
  EXPECT_EQ(clicks, 0);
  Run(0.2);
  EXPECT_EQ(clicks, 1);
  // The target is an offset from the authored (10, 0). Started from where the last run ended, it
  // would reach (10, 200).
  animation.RestartById("rise");
  Run(0.3);
  EXPECT_EQ(node.AnchoredPosition(), Vec2(10, 100));
  animation.Rewind();
  EXPECT_EQ(node.AnchoredPosition(), Vec2(10, 0));
}

std::vector<Rect> ChildRects(const Node& group) {
  std::vector<Rect> rects;
  for (const Ref<Node>& child : group.Children()) {
    const Vec2 corner = group.WorldRect().min;
    if (child->IsActive()) rects.push_back({child->WorldRect().min - corner, child->WorldRect().max - corner});
  }
  return rects;
}

TEST_F(Controls, GroupsPlaceTheirChildren) {
  // The group is 400 by 300. In the first case A and B take 100 + 20 + 100 = 220, so the row
  // starts at (400 - 220) / 2 = 90, and B, 50 high, at (300 - 50) / 2 = 125. With controlWidth A
  // gets its preferred 80 and B, being flexible, the remaining 320. Two grid cells of 300 do not
  // fit side by side and go below each other.
  const std::pair<const char*, std::vector<Rect>> cases[] = {
      {"RowLayout: {spacing: 20}", {{{90, 100}, {190, 200}}, {{210, 125}, {310, 175}}}},
      {"ColumnLayout: {padding: 10, childAlignment: TopLeft, fillWidth: true}",
       {{{10, 190}, {390, 290}}, {{10, 140}, {390, 190}}}},
      {"RowLayout: {controlWidth: true, childAlignment: Bottom}", {{{0, 0}, {80, 100}}, {{80, 0}, {400, 50}}}},
      {"GridLayout: {cellSize: [300, 100], spacing: 10, childAlignment: Top}",
       {{{50, 200}, {350, 300}}, {{50, 90}, {350, 190}}}},
      {"GridLayout: {startCorner: UpperRight, childAlignment: TopLeft}",
       {{{100, 200}, {200, 300}}, {{0, 200}, {100, 300}}}},
  };
  for (const auto& [group, expected] : cases) {
    SCOPED_TRACE(group);
    // Doubled braces are literal ones for fmt; the single pair takes the group. Hidden must take
    // up no room.
    EXPECT_EQ(ChildRects(PutOnCanvas(fmt::format(R"({{size: [400, 300], {}, children: {{
      A: {{size: 100, LayoutElement: {{preferredSize: 80}}}},
      Hidden: {{size: 100, active: false}},
      B: {{size: [100, 50], pivot: bottom-left, LayoutElement: {{flexible: 1}}}}}}}})",
                                                 group))),
              expected);
  }
}

TEST_F(Controls, NestedFittersSettleInOnePassAndLeaveAnimatedChildrenAlone) {
  Node& node = PutOnCanvas(R"(
    size: [300, 0]
    ColumnLayout: {fillWidth: true}
    SizeFitter: {verticalFit: PreferredSize}
    children:
      Text: {extends: ui/label, with: {text: Short}, SizeFitter: {verticalFit: PreferredSize}}
      Foot: {size: 50})");
  const float oneLine = node.Size().y - 50;
  Part<Label>(node, "Text").SetText("A text that needs several lines at this width");
  // The text's height depends on the width its parent gives it, and the parent's height on the
  // text's, so both must come right in this single call.
  Layout::Rebuild(node);
  EXPECT_GT(node.Size().y - 50, 2 * oneLine);
  EXPECT_NEAR(node.FindChild("Foot")->WorldRect().min.y, node.WorldRect().min.y, 0.01);

  node.FindChild("Foot")->SetAnchoredPosition({7, 7});
  // A frame without a change to the layout must not put the foot back, or no child of a group
  // could be animated.
  Step();
  EXPECT_EQ(node.FindChild("Foot")->AnchoredPosition(), Vec2(7, 7));
}

}  // namespace
