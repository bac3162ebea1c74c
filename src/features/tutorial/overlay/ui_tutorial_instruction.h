#pragma once

#include "core/prelude.h"
#include "engine/draw/label.h"

namespace korvel {

// A line that is written letter by letter. A tap on its node's button completes the text; the next is its click.
class UITutorialInstruction : public Component {
 public:
  virtual void Show(const std::string& text, bool showOverlay);
  virtual void Hide() { GetNode().SetActive(false); }

  // A term is translated.
  void DisplayInstruction(const std::string& content);
  void DisplayImmediately();
  bool Writing() const { return writing; }
  // Off: fingers pass through the whole widget.
  void EnableClick(bool enable);
  // Whether the hint that a tap continues is shown once the text is written.
  void ShowContinueText(bool show);

  void OnAttached() override;

  Event<> OnClicked;
  Event<> OnWritingEnded;

 private:
  Routine WriteInstruction();
  void OnTap();

  Ref<Node> overlay;
  Ref<Label> instructionText;
  Ref<Node> continueText;
  float writingSpeed = 0.05f;  // seconds a letter
  std::string instruction;
  bool writing = false;
  bool showContinueText = true;

  FIELDS(UITutorialInstruction, (Component), overlay, instructionText, continueText, writingSpeed)
};

}  // namespace korvel
