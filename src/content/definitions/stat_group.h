#pragma once

#include "content/properties/property_kinds.h"

namespace korvel {

// A group of a catalogue that stands for one of the player's stats, and has its id.
class StatGroup : public BaseData {
 public:
  StatGroup() = default;
  explicit StatGroup(const korvel::StatDefinition& stat);

  std::shared_ptr<korvel::StatDefinition> StatDefinition() const;

  int statId = 0;

  FIELDS(StatGroup, (BaseData), statId)
};

}  // namespace korvel
