/*
 * Edits a line of UTF-8 text around a caret kept as a byte offset, which must stay on a letter
 * boundary. Keystrokes either insert text or act as named keys, and a change of text raises
 * onValueChanged once. Most edits do not redraw anything themselves: Show runs each frame and
 * brings the label, the sliding and the caret up to date.
 */
#include "engine/controls/input_field.h"

#include <cmath>

#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/input/pointer.h"
#include "engine/text/utf8.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretMargin = 8;

bool IsControlCharacter(char32_t letter) { return letter < U' ' || (letter >= 0x7F && letter < 0xA0); }

}  // namespace

void InputField::SetText(std::string newText) {
  // Setting the same text raises no event and leaves the caret alone.
  if (newText == text) return;
  text = std::move(newText);
  caretOffset = text.size();
  Show();
  onValueChanged(text);
}

int InputField::TextLength() const { return Utf16Length(text); }

void InputField::Focus() { Pointer::Select(&GetNode()); }

bool InputField::IsFocused() const { return Pointer::Selection() == &GetNode(); }

void InputField::OnDisabled() {
  if (IsFocused()) Pointer::ClearSelection();
}

void InputField::OnSelect() {
  caretOffset = text.size();
  blinkStart = RealTime();
}

void InputField::OnPointerClick(const PointerEvent& event) {
  const float x = ScreenToLocal(label->GetNode(), event.position).x;
  caretOffset = 0;
  // Passes each letter whose middle lies left of the click. With letters 10 wide and a click at
  // 16, the middles 5 and 15 are passed and 25 is not, so the caret lands after the second letter.
  while (caretOffset < text.size() && (CaretX(caretOffset) + CaretX(After(caretOffset))) / 2 < x) {
    caretOffset = After(caretOffset);
  }
}

void InputField::OnKeystroke(const Keystroke& stroke) {
  if (!interactable) return;
  // Restarts the blink, so the caret stays visible while the player types.
  blinkStart = RealTime();
  const std::string before = text;
  stroke.key.empty() ? Insert(stroke.text) : PressKey(stroke.key);
  if (text != before) onValueChanged(text);
}

void InputField::Insert(std::string_view typed) {
  std::u32string accepted;
  int length = TextLength();
  for (std::size_t offset = 0; offset < typed.size();) {
    // Decoding also moves `offset` past the letter, here and in the loops below.
    const char32_t letter = DecodeUtf8(typed, offset);
    if (IsControlCharacter(letter)) continue;
    length += Utf16Units(letter);
    // The first letter that does not fit ends the insertion. At length 9 with a limit of 10, a
    // letter of two units is refused, and so is all that follows it.
    if (characterLimit > 0 && length > characterLimit) break;
    accepted += letter;
  }
  const std::string bytes = EncodeUtf8(accepted);
  text.insert(caretOffset, bytes);
  caretOffset += bytes.size();
}

void InputField::Erase(std::size_t from, std::size_t to) {
  text.erase(from, to - from);
  caretOffset = from;
}

void InputField::PressKey(const std::string& key) {
  // At the start of the text Before gives 0, so nothing is erased; Delete at the end is just as
  // harmless.
  if (key == "Backspace") Erase(Before(caretOffset), caretOffset);
  if (key == "Delete") Erase(caretOffset, After(caretOffset));
  if (key == "Left") caretOffset = Before(caretOffset);
  if (key == "Right") caretOffset = After(caretOffset);
  if (key == "Home") caretOffset = 0;
  if (key == "End") caretOffset = text.size();
  if (key == "Tab") FocusNext();
  if (key == "Return") {
    // Deselected first, so that a handler of onSubmit can focus a field and have it stay focused.
    Pointer::ClearSelection();
    onSubmit(text);
  }
}

void InputField::FocusNext() {
  std::vector<Ref<InputField>> fields;
  for (const Pointer::Control& control : Pointer::Controls()) {
    if (const Ref<InputField> field = control.node->Get<InputField>()) fields.push_back(field);
  }
  const auto own = std::ranges::find(fields, this, &Ref<InputField>::Get);
  // Wraps round: from the last of three fields, (2 + 1) % 3 leads to the first.
  if (own != fields.end()) fields[(own - fields.begin() + 1) % fields.size()]->Focus();
}

std::size_t InputField::Before(std::size_t offset) const {
  std::size_t previous = 0;
  // UTF-8 letters vary in length, so it walks from the start. In "aé", offset 3 gives 1.
  for (std::size_t next = 0; next < offset; next = After(next)) previous = next;
  return previous;
}

std::size_t InputField::After(std::size_t offset) const {
  if (offset < text.size()) DecodeUtf8(text, offset);
  return offset;
}

std::string InputField::Displayed(std::string_view part) const {
  if (!password) return std::string(part);
  std::string dots;
  for (std::size_t offset = 0; offset < part.size(); DecodeUtf8(part, offset)) dots += "•";
  return dots;
}

// Measured on what is displayed, as a dot takes three bytes: behind a password, offset 1 after "a"
// becomes 3.
float InputField::CaretX(std::size_t offset) const { return label->CaretX(Displayed(text.substr(0, offset)).size()); }

void InputField::Show() {
  Node& line = label->GetNode();
  const float room = line.Parent()->Size().x;
  label->SetText(Displayed(text));
  line.SetSize({std::max(room, label->PreferredWidth()), line.Size().y});
  if (placeholder) placeholder->SetActive(text.empty());

  const bool focused = IsFocused();
  const float caretX = focused ? CaretX(caretOffset) : 0;
  // With room for 100 and the caret at 150, the line shifts by -58 and the caret shows at 92.
  // Short or unfocused text stays at 0.
  line.SetAnchoredPosition({std::min(room - kCaretMargin - caretX, 0.0f), line.AnchoredPosition().y});
  if (!caret) return;
  caret->SetActive(focused && std::fmod(RealTime() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
  caret->SetLocalPosition({caretX, caret->LocalPosition().y});
}

}  // namespace engine
