#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/flow/view.h"

namespace engine {

// What one message or game event does to the screen, in the order of the fields.
struct FlowRule {
  std::string on;
  // The states in which the rule holds; empty for all.
  std::vector<std::string> in;
  // The next state; empty to stay.
  std::string to;
  std::vector<Ref<View>> hide;
  std::vector<Ref<View>> show;
  Bindings call;

  FIELDS(FlowRule, (), on, in, to, hide, show, call)
};

// Shows and hides views by authored rules. Every rule that holds in the state in which a message arrives is followed.
class ScreenFlow : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  std::string state;
  std::vector<FlowRule> rules;

 private:
  void Hear(const std::string& name);
  void Follow(const FlowRule& rule);

  // What a view sends while it is being shown waits until that rule is done.
  std::deque<std::string> heard;

  FIELDS(ScreenFlow, (Component), state, rules)
};

}  // namespace engine
