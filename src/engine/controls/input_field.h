#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_event.h"

namespace engine {

class Label;

// One line of text that the player types while it is selected.
class InputField : public Component, public ClickHandler, public SelectHandler {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string newText);
  // In UTF-16 units.
  int TextLength() const;

  void Focus();
  bool IsFocused() const;

  void OnEnabled() override { Show(); }
  void OnFrame() override { Show(); }
  void OnDisabled() override;
  void OnPointerClick(const PointerEvent& event) override;
  bool IsInteractable() const override { return interactable; }
  void OnSelect() override;
  void OnDeselect() override { onEndEdit(text); }
  void OnKeystroke(const Keystroke& stroke) override;

  // Left-aligned, anchored and pivoted on the left inside a mask: it slides to keep the caret in view.
  Ref<Label> label;
  // Shown while the text is empty.
  Ref<Node> placeholder;
  // A child of the label.
  Ref<Node> caret;
  // In UTF-16 units; 0 for none.
  int characterLimit = 256;
  bool password = false;
  bool interactable = true;
  SceneEvent<const std::string&> onValueChanged;
  SceneEvent<const std::string&> onEndEdit;
  // Return was pressed.
  SceneEvent<const std::string&> onSubmit;

 private:
  void Insert(std::string_view typed);
  void Erase(std::size_t from, std::size_t to);
  void PressKey(const std::string& key);
  void FocusNext();
  std::size_t Before(std::size_t offset) const;
  std::size_t After(std::size_t offset) const;
  std::string Displayed(std::string_view part) const;
  float CaretX(std::size_t offset) const;
  void Show();

  std::string text;
  std::size_t caretOffset = 0;  // In bytes.
  double blinkStart = 0;

  FIELDS(InputField, (Component), text, label, placeholder, caret, characterLimit, password, interactable,
         onValueChanged, onEndEdit, onSubmit)
};

}  // namespace engine
