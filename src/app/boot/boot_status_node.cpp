/*
 * Shows each status message in translation, and on every tick redraws it with the next number of
 * dots.
 */
#include "app/boot/boot_status_node.h"

#include "core/text/string_ext.h"
#include "core/tick_interval.h"

namespace korvel {

void BootStatusNode::OnFirstFrame() {
  // Inactive labels count too, since OnMessage activates the label.
  if (!statusText) statusText = GetNode().GetInChildren<Label>(Inactive::Include);
  Messages::On<EventMessage>(statusEvent).Add(this, &BootStatusNode::OnMessage);
  if (useDotAnim) GetNode().Get<TickInterval>()->onTick = Handler<>(this, &BootStatusNode::OnTick);
}

void BootStatusNode::OnMessage(const EventMessage& message) {
  statusText->GetNode().SetActive(true);
  text = StringExt::ToLocalized(message.content);
  statusText->SetText(text);
  dot = 0;
}

void BootStatusNode::OnTick() {
  constexpr int kMaxDots = 3;
  if (text.empty()) return;
  statusText->SetText(text + std::string(dot, '.'));
  // Ticks after a message show 0, 1, 2 and 3 dots, then 0 again.
  dot = (dot + 1) % (kMaxDots + 1);
}

}  // namespace korvel
