#include "core/touch/touch_handler.h"

#include "core/collections/array_ext.h"
#include "core/scene/vector_ext.h"
#include "core/touch/touch_plane.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace korvel {
namespace {

constexpr float kMoveRayLength = 400;
constexpr float kEndRayLength = 200;
constexpr float kStillSquared = 1e-10f;

Vec3 PlaceOf(const Node& node) { return Vec3(node.Position(), node.WorldDepth()); }

void MoveTo(Node& node, Vec3 place) {
  node.SetPosition(Vec2(place));
  node.depth += place.z - node.WorldDepth();
}

}  // namespace

Ref<Camera> TouchHandler::Camera() {
  if (chosenCamera) return chosenCamera;
  if (useMainCamera || camera.empty()) return chosenCamera = Camera::Main();
  const auto isNamed = [this](const Ref<engine::Camera>& each) { return each->GetNode().name == camera; };
  return chosenCamera = ArrayExt::Find(FindAllInScene<engine::Camera>(), isNamed);
}

bool TouchHandler::IsPointerOverSceneNode() {
  const std::optional<Touch> touch = Input::CurrentTouch();
  return (!touch || touch->phase == TouchPhase::Began) && Pointer::IsOverUI();
}

void TouchHandler::OnFrame() {
  if (ignorePointerOverUI || !IsPointerOverSceneNode()) ListenTouch();
}

void TouchHandler::ListenTouch() {
  const std::optional<Touch> touch = Input::CurrentTouch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) {
    drag = false;
    HandleTouchDown(touch->position);
  } else if (isTouched && touch->phase == TouchPhase::Moved) {
    HandleTouchMoved(touch->position);
  } else if (isTouched && touch->phase == TouchPhase::Ended) {
    HandleTouchEnded(touch->position);
  }
}

void TouchHandler::ListenMouse() {
  const std::optional<Touch> touch = Input::CurrentTouch();
  if (isTouched && touch && touch->phase == TouchPhase::Stationary) {
    HandleTouchMoved(touch->position);
  } else {
    ListenTouch();
  }
}

Ray TouchHandler::RayThrough(Vec2 screenPoint) {
  const engine::Camera& eye = *Camera();
  return {Vec3(eye.ScreenToWorld(screenPoint), eye.GetNode().WorldDepth())};
}

void TouchHandler::HandleTouchDown(Vec2 screenPoint) {
  const Ray ray = RayThrough(screenPoint);
  const Node& node = Target();
  const std::optional<RaycastHit> hit = Raycast(ray, kUnlimitedRay, MaskOf(node.layer));
  if (!freeTouch && (!hit || hit->node != &node)) return;

  touchPoint = screenPoint;
  touchPosition = freeTouch ? PlaceOf(node) : hit->point;
  isTouched = true;
  onTouchBegan({.touchPoint = screenPoint, .position = PlaceOf(node), .ray = ray});
  if (const Ref<TouchPlane> plane = TouchPlane::Ins()) MoveTo(plane->GetNode(), touchPosition);
}

std::optional<TouchHandler::TouchData> TouchHandler::Follow(Vec2 screenPoint, float rayLength) {
  const Ray ray = RayThrough(screenPoint);
  const Node& surface = usePlane ? TouchPlane::Ins()->GetNode() : Target();
  for (const RaycastHit& hit : RaycastAll(ray, rayLength)) {
    if (hit.node == &surface) return TouchData{screenPoint, hit.point, (hit.point - touchPosition) * sensitive, ray};
  }
  return std::nullopt;
}

void TouchHandler::HandleTouchMoved(Vec2 screenPoint) {
  if (Vector2Ext::SqrDistance(screenPoint, touchPoint) < kStillSquared) return;
  touchPoint = screenPoint;
  drag = true;
  if (const std::optional<TouchData> data = Follow(screenPoint, kMoveRayLength)) {
    touchPosition = data->position;
    onTouchMoved(*data);
  }
}

void TouchHandler::HandleTouchEnded(Vec2 screenPoint) {
  const std::optional<TouchData> data = Follow(screenPoint, kEndRayLength);
  if (!data) return;
  onTouchEnded(*data);
  isTouched = false;
  if (drag) return;
  onClick(*data);
  clickEvent();
}

}  // namespace korvel
