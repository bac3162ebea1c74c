/*
 * Gathers the showing views, the controls, the visible texts and the enabled component classes
 * into a report. On request it also goes to a file: the signal handler does no more than raise an
 * atomic flag, and a handler on the frame's end phase takes the flag and writes, so the scene is
 * walked and the file written outside signal context.
 */
#include "app/driver/screen_report.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <set>
#include <stdexcept>

#include "core/prelude.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/label.h"
#include "engine/flow/showable.h"
#include "engine/input/pointer.h"

namespace korvel {
namespace {

// A text whose combined alpha is below this is left out: 0.1 on the item and 0.1 in the label's
// colour give 0.01, which is too faint.
constexpr float kFaintest = 0.02f;

// Set by the signal, taken by the next frame's end.
std::atomic<bool> reportAsked = false;
// A signal handler may use an atomic only if it is lock-free; with a lock, a signal that lands
// while the lock is held could hang.
static_assert(std::atomic<bool>::is_always_lock_free);

void AskForReport(int /*signal*/) { reportAsked = true; }

ScreenBox BoxOf(const Rect& rect) {
  // The engine's y grows upward, so the top comes from max.y. Position and size are rounded apart:
  // x from 10.4 to 20.6 gives x 10 and width 10, not the 11 between the rounded edges.
  const glm::ivec2 topLeft(glm::round(Vec2(rect.min.x, kScreenHeight - rect.max.y))), size(glm::round(rect.Size()));
  return {topLeft.x, topLeft.y, size.x, size.y};
}

std::vector<ScreenText> VisibleTexts() {
  std::vector<ScreenText> texts;
  for (const DrawItem& item : ListGraphics()) {
    const auto* label = dynamic_cast<const Label*>(item.graphic);
    if (!label || item.alpha * label->color.a < kFaintest) continue;
    // Cut to the clip, so a half-scrolled text reports just the part of its box that shows.
    const Rect seen = ScreenRectOf(label->GetNode(), label->TextBounds()).Intersection(item.clip);
    if (!seen.IsEmpty()) texts.push_back({BoxOf(seen), label->PlainText(), label->Overflows()});
  }
  return texts;
}

std::vector<std::string> EnabledClasses() {
  // The set gives each name once and in sorted order, however many components share the class.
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

ScreenReportOnSignal::ScreenReportOnSignal(engine::World& world, std::filesystem::path file)
    : world(world), file(std::move(file)) {
  // Cleared first, so that a request left over from an earlier instance is not answered by this
  // one.
  reportAsked = false;
  writer = world.On(engine::Phase::End).Add([this] { WriteIfAsked(); });
  if (std::signal(SIGUSR1, AskForReport) == SIG_ERR) throw std::runtime_error("cannot take SIGUSR1");
}

ScreenReportOnSignal::~ScreenReportOnSignal() {
  // From here SIGUSR1 has its default effect again, which is to end the process.
  std::signal(SIGUSR1, SIG_DFL);
  world.On(engine::Phase::End).Remove(writer);
}

void ScreenReportOnSignal::WriteIfAsked() const {
  // Takes and clears the flag in one step: several signals within a frame give one report, and one
  // that comes during the write is kept for the next frame.
  if (!reportAsked.exchange(false)) return;
  std::filesystem::path written = file;
  written += ".part";
  {
    // The scope closes the file before the rename, and a failed write returns with the earlier
    // report still in place.
    std::ofstream out(written, std::ios::trunc);
    out << ToJson(ToTree(ScreenReport::Take())) << '\n';
    if (!out.flush()) return LogError("Cannot write the screen report to {}", written.string());
  }
  std::error_code failed;
  std::filesystem::rename(written, file, failed);
  if (failed) LogError("Cannot write the screen report to {}: {}", file.string(), failed.message());
}

}  // namespace korvel
