/*
 * Leads a node along a spline by chasing one sampled point at a time. The frame hooks reach
 * UpdatePosition only in the phase that updateType names, and each arrival makes UpdateTarget
 * sample the next point. Once idx is -1 there is no further target, and the node rests.
 */
#include "ui/spline/catmull_rom_spline_controller.h"

#include <cmath>

namespace korvel {
namespace {

constexpr float kArrivalDistance = 0.002f;

// One step of a critically damped spring that stops on its target instead of passing it.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed, float seconds) {
  constexpr float kShortestTime = 0.0001f;
  smoothTime = std::max(smoothTime, kShortestTime);
  const float omega = 2 / smoothTime;
  // With speed 10 and smoothTime 1, a target 50 away pulls as if it were 10 away, which limits the
  // speed.
  const Vec2 goal = MoveTowards(from, to, maxSpeed * smoothTime);
  const Vec2 push = (velocity + omega * (from - goal)) * seconds;
  const float decay = std::exp(-omega * seconds);
  const Vec2 next = goal + (from - goal + push) * decay;
  const bool passes = glm::dot(to - from, next - to) > 0;
  velocity = passes ? Vec2() : (velocity - omega * push) * decay;
  return passes ? to : next;
}

}  // namespace

void CatmullRomSplineController::OnAttached() {
  if (catmullRomSpline) SetCatmullRomSpline(*catmullRomSpline);
}

void CatmullRomSplineController::SetCatmullRomSpline(CatmullRomSpline& spline) {
  catmullRomSpline = spline;
  maxStep = spline.MaxStep();
  UpdateTarget();
}

void CatmullRomSplineController::UpdateTarget() {
  target.reset();
  while (!target && idx != -1) {
    // Raised before sampling: with maxStep 5 the first target is at t = 0.2, and t = 1 is followed
    // by t = 0 of the next segment.
    if (++step > maxStep) {
      step = 0;
      idx = catmullRomSpline->GetNextIdx(idx);
    }
    if (idx != -1) target = catmullRomSpline->GetPosition(idx, static_cast<float>(step) / static_cast<float>(maxStep));
  }
}

void CatmullRomSplineController::UpdateIn(UpdateType phase) {
  if (phase == updateType) UpdatePosition();
}

void CatmullRomSplineController::UpdatePosition() {
  if (!target) return;
  const float seconds = updateType == UpdateType::Fixed ? kFixedStepSeconds : DeltaTime();
  const Vec2 next = SmoothDamp(GetNode().Position(), *target, vel, smoothTime, speed, seconds);
  GetNode().SetPosition(next);
  // Far from the origin a float cannot come as near as asked.
  const float precision = glm::length(*target) * 64 * std::numeric_limits<float>::epsilon();
  // For a target 1000 from the origin, precision is about 0.0076 and outweighs the fixed distance.
  if (glm::distance(next, *target) < std::max(kArrivalDistance, precision)) UpdateTarget();
}

}  // namespace korvel
