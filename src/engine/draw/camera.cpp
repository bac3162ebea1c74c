/*
 * Maps between world and screen space for the enabled cameras, kept per world in the order they
 * were enabled. The last one is the main camera, and disabling it hands the role back to the one
 * before.
 */
#include "engine/draw/camera.h"

#include <vector>

#include "engine/draw/screen.h"
#include "engine/scene/node.h"
#include "engine/world_local.h"

namespace engine {
namespace {

const WorldLocal<std::vector<Camera*>> enabledCameras;

}  // namespace

Camera* Camera::Main() { return enabledCameras->empty() ? nullptr : enabledCameras->back(); }

Affine Camera::MainView() { return Main() ? Main()->View() : Affine(); }

float Camera::Aspect() { return kScreenWidth / kScreenHeight; }

Affine Camera::View() const {
  // At size 5 the screen is 10 units high, so a point one unit from the camera lands a tenth of
  // the screen height from the centre. The size must not be 0.
  const float pixelsPerUnit = kScreenHeight / (2 * orthographicSize);
  return Affine::From(kScreenRect.Center() - GetNode().Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return View()(world); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return View().Unapply(screen); }

void Camera::OnEnabled() { enabledCameras->push_back(this); }

void Camera::OnDisabled() { std::erase(*enabledCameras, this); }

}  // namespace engine
