/*
 * Builds a half-transparent box with two text lines on its own canvas, then rewrites both lines
 * every frame from the smoothed frame time and the current display.
 */
#include "ui/display/fps_display.h"

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/window/display.h"

namespace korvel {
namespace {

// Integer arithmetic, multiplied before it is divided to lose less: a height of 1400 would give
// 20.
constexpr int kLineHeight = static_cast<int>(kScreenHeight) * 2 / 140;
constexpr float kBoxWidth = 350;
constexpr float kSmoothing = 0.1f;
constexpr int kInFrontOfAll = 10000;

Node& AddAtTopRight(Node& parent, const std::string& name, Vec2 size, int lineNumber) {
  Node& node = Node::Create(name, &parent);
  node.SetAnchors({1, 1}, {1, 1});
  node.SetPivot({1, 1});
  node.SetSize(size);
  node.SetAnchoredPosition({0, -kLineHeight * lineNumber});
  return node;
}

Label& AddLine(Node& overlay, const std::string& name, int lineNumber) {
  Label& label = AddAtTopRight(overlay, name, {kScreenWidth, kLineHeight}, lineNumber).AddComponent<Label>();
  label.fontSize = label.minFontSize = kLineHeight;
  label.align = TextAlign::Right;
  label.color = {1, 1, 0, 1};
  return label;
}

}  // namespace

// Its node becomes the overlay's canvas, so it belongs on a root.
void FPSDisplay::OnAttached() {
  GetNode().GetOrAdd<Canvas>().sortingOrder = kInFrontOfAll;
  Image& box = AddAtTopRight(GetNode(), "Box", {kBoxWidth, line * kLineHeight}, 0).AddComponent<Image>();
  box.color = kBlack.WithAlpha(0.5f);
  // Keeps the box from taking pointer hits meant for what lies beneath it.
  box.hitTest = false;
  timing = AddLine(GetNode(), "Timing", 0);
  resolution = AddLine(GetNode(), "Resolution", 1);
}

void FPSDisplay::OnFrame() {
  constexpr float kMilliseconds = 1000;
  // Moves a tenth of the way to the new frame time, so one slow frame barely shows: from 20 ms, a
  // frame of 30 ms gives 21 ms.
  deltaTime += (RealDeltaTime() - deltaTime) * kSmoothing;
  const Display& display = Display::Current();
  timing->SetText(
      fmt::format("{:.1f} ms {:.0f}/{} fps", deltaTime * kMilliseconds, 1 / deltaTime, display.targetFrameRate));
  resolution->SetText(fmt::format("({},{})|{} DPI", display.width, display.height, display.dpi));
}

}  // namespace korvel
