/*
 * Checks the helpers that place, tween, scroll, hit and touch nodes, by building small node trees
 * and comparing positions or event traces. Rectangles are compared in world coordinates, with y
 * growing upwards. Animated results are read after a counted number of frames, at 60 to the
 * second. The touch tests drive a simulated pointer through the same input path each time and turn
 * the events of the handler into one line of text.
 */
#include "core/scene/color_ext.h"
#include "core/scene/layout_rect_ext.h"
#include "core/scene/rect_ext.h"
#include "core/scene/scene_node_ext.h"
#include "core/scene/scroll_view_ext.h"
#include "core/scene/tween_ext.h"
#include "core/scene/vector_ext.h"
#include "core/tick_interval.h"
#include "core/touch/touch_handler.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/layout/line_layout.h"
#include "support/world_test.h"

namespace korvel {
namespace {

MATCHER_P(IsNear, point, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return glm::distance(arg, point) < 0.01f;
}

using SceneHelpersTest = support::WorldTest;

TEST_F(SceneHelpersTest, PresetsPlaceARectangleInItsParent) {
  using namespace LayoutRectExt;
  Node& parent = Node::Create("Parent");
  // Puts the parent at the origin, so the world rectangles below can be read as positions inside
  // 200 x 100.
  BottomLeft(parent, {200, 100}, {});
  // Lambdas without captures turn into plain function pointers, which lets presets with different
  // parameters share a table. FitParent takes the change in total size, so -20 leaves a margin of
  // 10 on each side.
  const std::pair<void (*)(Node&), Rect> cases[] = {
      {[](Node& node) { TopRight(node, {20, 10}, {-5, -5}); }, {{175, 85}, {195, 95}}},
      {[](Node& node) { FitParent(node, {-20, -20}); }, {{10, 10}, {190, 90}}},
      {[](Node& node) { MidStretch(node, 20, 5); }, {{0, 45}, {200, 65}}},
      {[](Node& node) { TopStretch(node, 30); }, {{0, 70}, {200, 100}}},
      {[](Node& node) { BottomStretch(node, 30, 5); }, {{0, 5}, {200, 35}}},
      {[](Node& node) { RightStretch(node, 40, 10); }, {{10, 0}, {50, 100}}}};
  for (const auto& [apply, rect] : cases) {
    Node& node = Node::Create("Child", &parent);
    apply(node);
    EXPECT_EQ(node.WorldRect(), rect);
  }
}

TEST_F(SceneHelpersTest, GeometryAndColours) {
  // The size grows around the centre (2, 1): 8 x 6 reaches from -2 to 6 and from -2 to 4.
  EXPECT_EQ(RectExt::ScaleSizeBy({{0, 0}, {4, 2}}, Vec2(2, 3)), (Rect{{-2, -2}, {6, 4}}));
  // Only x and z count, so the height of 7 has no effect, and a point straight above gives 0
  // below.
  EXPECT_FLOAT_EQ(Vector3Ext::AngleY({}, {-1, 7, 1}), -45);
  EXPECT_EQ(Vector3Ext::AngleY({}, {0, 5, 0}), 0);
  EXPECT_EQ(ColorExt::Parse("no colour"), kWhite);
}

TEST_F(SceneHelpersTest, ACallInTheNextFrameEndsWithItsComponent) {
  Node& parent = Node::Create("Parent");
  int calls = 0;
  for (const char* name : {"Kept", "Removed"}) {
    SceneNodeExt::CallInNextFrame(Node::Create(name, &parent).AddComponent<TickInterval>(), [&] { ++calls; });
  }
  SceneNodeExt::Find(parent, "Removed")->DestroyNow();
  // This removal takes effect during the step, after the call of "Kept" has been made. DestroyNow
  // above acts at once and cancels the call of "Removed".
  SceneNodeExt::RemoveAllChildren(parent);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(SceneHelpersTest, AJumpPassesThroughItsRaisedMidpoint) {
  Node& node = Node::Create("Coin");
  TweenExt::DOJump3D(node, {10, 0}, 4, 1).SetEase(Ease::Linear);
  Step(30);
  EXPECT_THAT(node.Position(), IsNear(Vec2(5, 4)));
  // One frame more than the second half needs, so that rounding in the summed frame times cannot
  // leave the jump unfinished.
  Step(31);
  EXPECT_THAT(node.Position(), IsNear(Vec2(10, 0)));
}

TEST_F(SceneHelpersTest, ScrollingBringsAnItemToTheTopAsFarAsTheContentAllows) {
  Node& viewport = Node::Create("Viewport");
  Node& content = Node::Create("Content", &viewport);
  LayoutRectExt::TopLeft(viewport, {100, 250}, {});
  // The height is the padding of 10 plus ten items of 100.
  LayoutRectExt::TopLeft(content, {100, 1010}, {});
  content.AddComponent<ColumnLayout>().padding.top = 10;
  for (int i = 0; i < 10; ++i) LayoutRectExt::TopLeft(Node::Create(std::to_string(i), &content), {100, 100}, {});
  ScrollView& view = viewport.AddComponent<ScrollView>();
  view.content = content;

  ScrollViewExt::SmoothScrollTo(view, "3", 0);
  // A name that is not found leaves the content where it is.
  ScrollViewExt::SmoothScrollTo(view, "missing", 0);
  ScrollViewExt::SmoothScrollTo(view, "9", 0.5f);
  // Zero duration has moved the content at once. Item 3 starts at 310, and the padding of 10 stays
  // visible above it. The scroll to item 9 has not begun yet.
  EXPECT_THAT(content.LocalPosition(), IsNear(Vec2(0, 300)));
  Run(1);
  // Item 9 would need 900, but the content ends at 1010 - 250 = 760.
  EXPECT_THAT(content.LocalPosition(), IsNear(Vec2(0, 760)));
}

TEST_F(SceneHelpersTest, RaysMeetTurnedAndScaledBoxesOfTheirLayers) {
  Node& far = Node::Create("Far");
  Node& near = Node::Create("Near");
  far.AddComponent<BoxCollider3D>().size = {9, 9, 2};
  far.depth = 10;
  far.layer = 3;
  near.AddComponent<BoxCollider3D>();
  near.depth = 5;
  near.SetScale({4, 1});
  // The box is stretched to 4 along x and then turned, so it reaches 2 units up and down but only
  // half a unit sideways. The ray at y = 1.9 hits it, and the one at x = 1.9 passes on to the far
  // box.
  near.SetRotation(90);

  EXPECT_EQ(Raycast({{0, 1.9f, 0}})->point, Vec3(0, 1.9f, 4.5f));
  EXPECT_EQ(Raycast({{1.9f, 0, 0}})->node, &far);
  EXPECT_EQ(Raycast({}, kUnlimitedRay, MaskOf(3))->node, &far);
  // The front of the far box is at depth 9, beyond the reach of 8.
  EXPECT_EQ(RaycastAll({}, 8).size(), 1u);
  EXPECT_FALSE(Raycast({.direction = {0, 0, -1}}));
}

// A box of 2 x 2 units in the middle of the screen, at 100 pixels to the unit.
class TouchTest : public support::WorldTest {
 protected:
  static constexpr Vec2 kMiddle{kScreenWidth / 2, kScreenHeight / 2};

  TouchTest() {
    Node& eye = Node::Create("Camera");
    eye.depth = -30;
    // This is half the visible height in units, which gives the 100 pixels to the unit.
    eye.AddComponent<Camera>().orthographicSize = kScreenHeight / 200;
    handler.GetNode().AddComponent<BoxCollider3D>().size = Vec3(2);
    handler.onTouchBegan.Add([this](const auto&) { trace += "began "; });
    handler.onTouchMoved.Add([this](const TouchHandler::TouchData& data) {
      trace += fmt::format("moved{:+.1f} ", data.deltaTranslation.x);
    });
    handler.onTouchEnded.Add([this](const auto&) { trace += "ended "; });
    handler.onClick.Add([this](const auto&) { trace += "click "; });
    handler.clickEvent.Add([this] { trace += "bound"; });
  }

  // Presses, moves through and releases at points that many pixels right of the middle.
  std::string Gesture(const std::vector<float>& path) {
    // The loop repeats this first point, so it adds a frame without movement before the pointer
    // travels.
    Input::PressPointer(kMiddle + Vec2(path.front(), 0));
    Step();
    for (const float x : path) {
      Input::MovePointer(kMiddle + Vec2(x, 0));
      Step();
    }
    Input::ReleasePointer(kMiddle + Vec2(path.back(), 0));
    Step(2);
    // Emptying the trace here lets each expectation stand alone.
    return std::exchange(trace, "");
  }

  // Created before the constructor body runs, which needs it to attach the callbacks.
  TouchHandler& handler = Node::Create("Box").AddComponent<TouchHandler>();
  std::string trace;
};

TEST_F(TouchTest, TellsTapsFromDragsAndMisses) {
  handler.sensitive = 2;
  // The box ends 100 pixels from the middle. A press at 150 misses it, and sliding onto it later
  // does not start a touch.
  EXPECT_EQ(Gesture({150, 0}), "");
  // 50 pixels are 0.5 units and are doubled to +1.0; going back 20 gives -0.4. A touch that has
  // moved ends without a click.
  EXPECT_EQ(Gesture({0, 50, 30}), "began moved+1.0 moved-0.4 ended ");
  EXPECT_EQ(Gesture({20}), "began ended click bound");
  EXPECT_EQ(Gesture({0, 300}), "began ");
}

TEST_F(TouchTest, AFreeTouchFollowsThePlaneBeyondTheTarget) {
  // Both points lie outside the box, so the events can only come from the plane.
  handler.freeTouch = handler.usePlane = true;
  EXPECT_EQ(Gesture({150, 300}), "began moved+3.0 ended ");
}

TEST_F(TouchTest, ATouchThatBeginsOnTheInterfaceIsIgnored) {
  Node& canvas = Node::Create("Canvas");
  canvas.AddComponent<Canvas>();
  Node& panel = Node::Create("Panel", &canvas);
  LayoutRectExt::FitParent(panel);
  panel.AddComponent<Image>().hitTest = true;
  EXPECT_EQ(Gesture({0, 20}), "");
  // The flag means that the interface is disregarded, so the same press now reaches the box behind
  // the panel.
  handler.ignorePointerOverUI = true;
  EXPECT_EQ(Gesture({0}), "began ended click bound");
}

}  // namespace
}  // namespace korvel
