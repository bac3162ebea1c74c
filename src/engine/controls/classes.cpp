/*
 * Registers the control classes under their names, some with operations that pair a string with a
 * member function.
 */
#include "engine/controls/classes.h"

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/controls/progressor.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/controls/tween_animation.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/references.h"

namespace engine {

void RegisterControlClasses() {
  // The strings stand apart from the C++ names: renaming a method does not change the name of its
  // operation. SetInteractable is offered rather than the bare flag because it also swaps the
  // sprite.
  RegisterClass<Button>("Button")
      .Operation("Click", &Button::Click)
      .Operation("SetInteractable", &Button::SetInteractable);
  RegisterClass<Dropdown>("Dropdown").Operation("Close", &Dropdown::Close);
  RegisterClass<InputField>("InputField").Operation("Focus", &InputField::Focus);
  // Takes a fraction, not a value: with ends 0 and 50, 0.5 moves towards 25.
  RegisterClass<Progressor>("Progressor").Operation("SetProgress", &Progressor::SetProgress);
  RegisterClass<ScrollView>("ScrollView");
  RegisterClass<Toggle>("Toggle").Operation("SetOn", &Toggle::SetOn);
  RegisterClass<TweenAnimation>("TweenAnimation")
      .Operation("Play", &TweenAnimation::Play)
      .Operation("Restart", &TweenAnimation::Restart)
      .Operation("RestartById", &TweenAnimation::RestartById)
      .Operation("Rewind", &TweenAnimation::Rewind);
}

}  // namespace engine
