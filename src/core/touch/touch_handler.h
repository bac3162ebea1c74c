#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/draw/camera.h"
#include "engine/physics/ray_queries.h"

namespace korvel {

// Turns a finger on a node's BoxCollider3D into events with world positions.
class TouchHandler : public Component {
 public:
  struct TouchData {
    Vec2 touchPoint;  // On the screen.
    Vec3 position;
    Vec3 deltaTranslation;  // Since the last followed position, times `sensitive`.
    Ray ray;
  };
  using TouchEvent = Event<const TouchData&>;

  Ref<engine::Camera> Camera();
  // Whether the followed touch has moved.
  bool Drag() const { return drag; }
  void SetDrag(bool value) { drag = value; }

  // Whether the pointer is over the user interface.
  static bool IsPointerOverSceneNode();

  void ListenTouch();
  // The same by the button's state: while it is held, every frame counts as a move.
  void ListenMouse();

  void HandleTouchDown(Vec2 screenPoint);
  void HandleTouchMoved(Vec2 screenPoint);
  // An end that misses what is followed raises nothing, and the next touch goes on from there.
  void HandleTouchEnded(Vec2 screenPoint);

  void OnFrame() override;

  // Accepts a touch that begins beside the target.
  bool freeTouch = false;
  float sensitive = 1;
  // Absent for the handler's own node.
  Ref<Node> target;
  // Follows moves and ends on the TouchPlane instead of on the target.
  bool usePlane = false;
  bool useMainCamera = true;
  // The name of a camera's node.
  std::string camera;
  bool ignorePointerOverUI = false;

  TouchEvent onTouchBegan;
  TouchEvent onTouchMoved;
  TouchEvent onTouchEnded;
  // A touch that ends without having moved raises these two, in this order.
  TouchEvent onClick;
  SceneEvent<> clickEvent;

 private:
  Node& Target() const { return target ? *target : GetNode(); }
  Ray RayThrough(Vec2 screenPoint);
  std::optional<TouchData> Follow(Vec2 screenPoint, float rayLength);

  bool isTouched = false;
  bool drag = false;
  Vec3 touchPosition;
  Vec2 touchPoint;
  Ref<engine::Camera> chosenCamera;

  FIELDS(TouchHandler, (Component), freeTouch, sensitive, target, usePlane, useMainCamera, camera, ignorePointerOverUI,
         clickEvent)
};

}  // namespace korvel
