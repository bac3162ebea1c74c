/*
 * Registers the drawing components under string names, some with operations that are also bound to
 * a name. The strings have no tie to the C++ identifiers, so renaming a class or method in code
 * leaves its registered name as it was.
 */
#include "engine/draw/classes.h"

#include "engine/data/class_table.h"
#include "engine/draw/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/mask.h"
#include "engine/draw/world/line_renderer.h"
#include "engine/draw/world/particle_system.h"
#include "engine/draw/world/sprite_renderer.h"
#include "engine/draw/world/trail_renderer.h"

namespace engine {

void RegisterDrawClasses() {
  RegisterClass<Animator>("Animator").Operation("Play", &Animator::Play).Operation("SetTrigger", &Animator::SetTrigger);
  RegisterClass<Camera>("Camera");
  // Canvas inherits SetEnabled rather than declaring it, so this pointer has the type of the base
  // class that does.
  RegisterClass<Canvas>("Canvas").Operation("SetEnabled", &Canvas::SetEnabled);
  RegisterClass<CanvasGroup>("CanvasGroup");
  RegisterClass<Image>("Image").Operation("SetFillAmount", &Image::SetFillAmount);
  RegisterClass<Label>("Label").Operation("SetText", &Label::SetText).Operation("SetTerm", &Label::SetTerm);
  RegisterClass<LineRenderer>("LineRenderer");
  RegisterClass<Mask>("Mask");
  RegisterClass<ParticleSystem>("ParticleSystem")
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop);
  RegisterClass<SpriteRenderer>("SpriteRenderer");
  RegisterClass<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
