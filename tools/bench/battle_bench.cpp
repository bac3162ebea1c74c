// One frame an iteration, from the start of mixed fights for as long as half their troops live.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <ctime>

#include "engine/draw/raster/world_view.h"
#include "engine/physics/physics.h"
#include "engine/window/window_device.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"
#include "sparring/sparring.h"

namespace brontel {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// In processor time, which a busy machine disturbs less.
template <class Work>
void Time(benchmark::State& state, Work work) {
  const std::clock_t start = std::clock();
  work();
  state.SetIterationTime(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

class EndlessFight {
 public:
  explicit EndlessFight(int troops) : troops(troops) {
    world.log.SetConsoleEnabled(false);
    Begin();
  }

  // Begins another fight if this one has thinned out.
  void KeepCrowded() {
    if (2 * Living() >= troops) return;
    Sparring::Clear();
    Begin();
  }

  static int Living() {
    const auto living = [](int side) {
      return std::ranges::count_if(TroopsHolder::Ins()->GetTroops(side), [](Troop* troop) { return !troop->IsDead(); });
    };
    return static_cast<int>(living(kUserSide) + living(kOpponentSide));
  }

  World world{{.deterministic = true}};

 private:
  void Begin() {
    for (const int side : kSides) Sparring::MusterCrowd(side, troops / 2);
    sparring.Begin();
  }

  int troops;
  Sparring sparring;
};

// Everything but the drawing. Beside it, a frame's troops and the pairs that the solver tends, and the solver's part by
// its own clock: the floor that no work on the game can lower.
void Battle(benchmark::State& state) {
  EndlessFight fight(static_cast<int>(state.range()));
  double solverMilliseconds = 0;
  double pairs = 0;
  double living = 0;
  for (auto _ : state) {
    fight.KeepCrowded();
    living += EndlessFight::Living();
    const double before = Physics::Current().SolverMilliseconds();
    Time(state, [&fight] { fight.world.Step(); });
    solverMilliseconds += Physics::Current().SolverMilliseconds() - before;
    pairs += Physics::Current().PairCount();
  }
  if (fight.world.log.ErrorCount() > 0) state.SkipWithError("the fight logged errors");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["solver_us"] = solverMilliseconds * 1000 / frames;
  state.counters["pairs"] = pairs / frames;
  state.counters["living"] = living / frames;
}
BENCHMARK(Battle)->Arg(250)->Arg(1000)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The solver alone, with the game's settings, on circles of a knight's size that all walk to the middle.
void PhysicsOnly(benchmark::State& state) {
  constexpr int kColumns = 13;
  constexpr float kSpeed = 4.6f;
  b2World solver(b2Vec2_zero);
  solver.SetAllowSleeping(false);
  solver.SetContinuousPhysics(false);
  b2CircleShape circle;
  circle.m_radius = 0.55f;
  for (int i = 0; i < state.range(); ++i) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.fixedRotation = true;
    const int row = i / kColumns;
    body.position.Set(static_cast<float>(i % kColumns) * 2 - 12, static_cast<float>(row) * 1.85f - 18);
    solver.CreateBody(&body)->CreateFixture(&circle, 1)->SetFriction(0);
  }
  for (auto _ : state) {
    for (b2Body* body = solver.GetBodyList(); body; body = body->GetNext()) {
      const Vec2 velocity = Normalized({body->GetPosition().x, body->GetPosition().y}) * -kSpeed;
      body->SetLinearVelocity({velocity.x, velocity.y});
    }
    Time(state,
         [&solver] { solver.Step(kFixedStepSeconds, Physics::kVelocityIterations, Physics::kPositionIterations); });
  }
}
BENCHMARK(PhysicsOnly)->Arg(250)->Arg(1000)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// Keeps a frame's triangles from the device until it is told to hand them over.
class HeldBack final : public Device {
 public:
  explicit HeldBack(Device& device) : device(device) {}

  std::unique_ptr<Texture> CreateTexture(int width, int height) override { return device.CreateTexture(width, height); }
  void Fill(const PixelBox& box, Pixel color) override { device.Fill(box, color); }
  void Draw(std::span<const Batch> frame) override { batches.assign(frame.begin(), frame.end()); }
  void HandOver() { device.Draw(batches); }

 private:
  Device& device;
  std::vector<Batch> batches;
};

// Through SDL's OpenGL renderer, so it needs a display: xvfb-run will do.
void DrawFight(benchmark::State& state, bool onlyTheQuads) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0),
                                                                         SDL_DestroyWindow);
  if (!window) return state.SkipWithError("no display");
  EndlessFight fight(static_cast<int>(state.range()));
  const auto device = WindowDevice::Create(window.get());
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  HeldBack held(device->Target());
  WorldView view(onlyTheQuads ? held : device->Target(), std::nullopt);
  view.Draw(kWidth, kHeight);
  for (auto _ : state) {
    fight.KeepCrowded();
    fight.world.Step();
    device->BeginFrame(1);
    if (onlyTheQuads) view.Draw(kWidth, kHeight);
    Time(state, [&] {
      onlyTheQuads ? held.HandOver() : view.Draw(kWidth, kHeight);
      device->Present();
    });
  }
}

void Draw(benchmark::State& state) { DrawFight(state, false); }
BENCHMARK(Draw)->Arg(250)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

void QuadsOnly(benchmark::State& state) { DrawFight(state, true); }
BENCHMARK(QuadsOnly)->Arg(250)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brontel
