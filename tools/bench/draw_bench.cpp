/*
 * Times whole frames drawn by a WorldView in two settings: a crowd of 250 rigged troops on a
 * field, stepped and presented in a window, and a loading screen drawn into a PictureDevice. Both
 * register the engine's classes and have a World standing before they build nodes. The nodes are
 * not handed to the view.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/classes.h"
#include "engine/draw/raster/picture_device.h"
#include "engine/draw/raster/world_view.h"
#include "engine/engine.h"
#include "engine/window/window_device.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kTroops = 250, kColumns = 13;
constexpr std::array kRigs = {"knight", "cupid", "beetank", "goose", "snail", "assassin", "slime", "sniper"};

void BuildCrowd() {
  RegisterEngineClasses();
  BuildNode(ParseYaml("{Camera: {orthographicSize: 25}, SpriteRenderer: {sprite: battle/field}}", "crowd"), "Field");
  for (int i = 0; i < kTroops; ++i) {
    // Rows of 13, two units apart from x = -13 to 11, go down from y = 18 by 1.9 a row. Troop 14
    // stands at (-11, 16.1) as a red slime with skin lv3 and sorting order 15. The doubled braces
    // are fmt's escape for single ones.
    const std::string troop = fmt::format(
        "{{position: [{}, {}], SpriteRenderer: {{sprite: battle/shadow, color: '#ffffff40'}}, Skeleton: {{rig: {}, "
        "skin: lv{}, colours: {}, startClip: move, sortingOrder: {}}}}}",
        i % kColumns * 2 - kColumns, 18 - std::div(i, kColumns).quot * 1.9, kRigs[i % kRigs.size()], i % 3 + 1,
        i < kTroops / 2 ? "Red" : "Blue", i + 1);
    BuildNode(ParseYaml(troop, "crowd"), "Troop");
  }
}

// As the game draws it. It needs a display; under Xvfb that is the case of a machine with no GPU.
void DrawCrowdInWindow(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0),
                                                                         SDL_DestroyWindow);
  if (!window) return state.SkipWithError("no display");
  World world;
  BuildCrowd();
  const auto device = WindowDevice::Create(window.get());
  WorldView view(device->Target(), std::nullopt);
  const auto frame = [&] {
    world.Step();
    device->BeginFrame(1);
    view.Draw(kWidth, kHeight);
    device->Present();
  };
  // Left untimed, so that the cost of the first frame stays out of the 200 measured.
  frame();
  for (auto _ : state) frame();
}
BENCHMARK(DrawCrowdInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(200);

// The first frame of a screen, when none of its art has been rasterised yet.
void DrawLoadingScreenCold(benchmark::State& state) {
  RegisterEngineClasses();
  World world;
  Template("boot/loading_screen").Instantiate();
  PictureDevice device;
  device.Resize(kWidth, kHeight);
  // Each iteration makes its own view, so nothing that a view keeps can warm the next.
  for (auto _ : state) WorldView(device, WorldView::kWindowPatience).Draw(kWidth, kHeight);
}
BENCHMARK(DrawLoadingScreenCold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
