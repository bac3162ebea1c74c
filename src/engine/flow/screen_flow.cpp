/*
 * Listens for the messages that its rules name and follows the rules that match: first the new
 * state, then hiding, showing and the call. A message that arrives while a rule is being followed
 * is put in line, and the outermost Hear deals with it afterwards.
 */
#include "engine/flow/screen_flow.h"

#include <set>

#include "engine/flow/messages.h"

namespace engine {

void ScreenFlow::OnEnabled() {
  std::set<std::string> names;
  for (const FlowRule& rule : rules) {
    // One listener for each name, as Hear goes through all the rules itself; a second would follow
    // them twice.
    if (names.insert(rule.on).second) Messages::On(rule.on).Add(this, [this, name = rule.on] { Hear(name); });
  }
}

void ScreenFlow::OnDisabled() {
  for (const FlowRule& rule : rules) Messages::On(rule.on).RemoveAllOf(this);
}

void ScreenFlow::Hear(const std::string& name) {
  heard.push_back(name);
  if (heard.size() > 1) return;
  for (; !heard.empty(); heard.pop_front()) {
    // Rules are matched against the state before any of them changed it. Two rules on one message,
    // from "a" to "b" and from "b" to "a", thus switch once and not back again.
    const std::string arrivedIn = state;
    for (const FlowRule& rule : rules) {
      if (rule.on != heard.front() || !(rule.in.empty() || std::ranges::count(rule.in, arrivedIn) > 0)) continue;
      Guarded("The screen flow", [&] { Follow(rule); });
    }
  }
}

void ScreenFlow::Follow(const FlowRule& rule) {
  if (!rule.to.empty()) state = rule.to;
  for (const Ref<View>& view : rule.hide) view->Hide();
  for (const Ref<View>& view : rule.show) view->Show();
  rule.call.Call({});
}

}  // namespace engine
