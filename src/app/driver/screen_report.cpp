#include "app/driver/screen_report.h"

#include <set>

#include "core/prelude.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/label.h"
#include "engine/flow/showable.h"
#include "engine/input/pointer.h"

namespace korvel {
namespace {

constexpr float kFaintest = 0.02f;

ScreenBox BoxOf(const Rect& rect) {
  const glm::ivec2 topLeft(glm::round(Vec2(rect.min.x, kScreenHeight - rect.max.y))), size(glm::round(rect.Size()));
  return {topLeft.x, topLeft.y, size.x, size.y};
}

std::vector<ScreenText> VisibleTexts() {
  std::vector<ScreenText> texts;
  for (const DrawItem& item : ListGraphics()) {
    const auto* label = dynamic_cast<const Label*>(item.graphic);
    if (!label || item.alpha * label->color.a < kFaintest) continue;
    const Rect seen = ScreenRectOf(label->GetNode(), label->TextBounds()).Intersection(item.clip);
    if (!seen.IsEmpty()) texts.push_back({BoxOf(seen), label->PlainText(), label->Overflows()});
  }
  return texts;
}

std::vector<std::string> EnabledClasses() {
  std::set<std::string> names;
  for (const Ref<Component>& component : FindAllInScene<Component>()) {
    if (component->IsActiveAndEnabled()) names.insert(component->ClassName());
  }
  return {names.begin(), names.end()};
}

}  // namespace

ScreenReport ScreenReport::Take() {
  ScreenReport report{.views = Showable::ShowingNames(), .texts = VisibleTexts(), .components = EnabledClasses()};
  for (const Pointer::Control& control : Pointer::Controls())
    report.controls.push_back({BoxOf(control.rect), control.node->name});
  return report;
}

}  // namespace korvel
