/*
 * Writes a text by the clock and sorts taps into completing it or clicking it. Both the written
 * and the skipped text end in DisplayImmediately, which raises OnWritingEnded.
 */
#include "features/tutorial/overlay/ui_tutorial_instruction.h"

#include "core/text/string_ext.h"
#include "engine/controls/button.h"
#include "engine/draw/canvas_group.h"
#include "engine/text/utf8.h"

namespace korvel {

void UITutorialInstruction::OnAttached() { GetNode().Get<Button>()->onClick.Add(this, &UITutorialInstruction::OnTap); }

void UITutorialInstruction::Show(const std::string& text, bool showOverlay) {
  if (overlay) {
    overlay->SetActive(showOverlay);
  } else if (showOverlay) {
    LogError("Require show overlay Instruction but Overlay reference is not set!");
  }
  GetNode().SetActive(true);
  // Show undoes earlier calls of ShowContinueText and EnableClick, so a caller makes them after
  // it.
  showContinueText = true;
  EnableClick(true);
  DisplayInstruction(text);
}

void UITutorialInstruction::DisplayInstruction(const std::string& content) {
  writing = true;
  instruction = StringExt::ToLocalized(content);
  // The routine of an earlier text would go on writing into the same label.
  StopAllRoutines();
  continueText->SetActive(false);
  if (writingSpeed > 0) {
    WriteInstruction();
  } else {
    DisplayImmediately();
  }
}

// By the clock and not a wait for each letter, which would round every one up to whole frames.
Routine UITutorialInstruction::WriteInstruction() {
  double due = ScaledTime();
  for (std::size_t written = 0; written < instruction.size();) {
    // This moves the offset past a whole character, so the cut never falls inside a multi-byte
    // one.
    DecodeUtf8(instruction, written);
    instructionText->SetText(instruction.substr(0, written));
    // At 0.05 seconds a letter, a frame of 0.1 seconds writes about two.
    due += writingSpeed;
    while (ScaledTime() < due) co_await NextFrame();
  }
  DisplayImmediately();
}

void UITutorialInstruction::DisplayImmediately() {
  StopAllRoutines();
  writing = false;
  instructionText->SetText(instruction);
  continueText->SetActive(showContinueText);
  // Listeners come last because the manager's asks Writing(), which must be false by then.
  OnWritingEnded();
}

void UITutorialInstruction::EnableClick(bool enable) {
  GetNode().Get<Button>()->SetInteractable(enable);
  GetNode().GetOrAdd<CanvasGroup>().blocksHits = enable;
}

void UITutorialInstruction::ShowContinueText(bool show) {
  showContinueText = show;
  continueText->SetActive(show && !writing);
}

void UITutorialInstruction::OnTap() { writing ? DisplayImmediately() : OnClicked(); }

}  // namespace korvel
