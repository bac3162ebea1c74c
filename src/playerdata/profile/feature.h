#pragma once

#include <memory>
#include <string>

#include "engine/data/fields.h"

namespace korvel {

struct FeatureConfig;

// Whether one feature of the game is open to the player yet.
class Feature {
 public:
  Feature() = default;
  explicit Feature(const FeatureConfig& config);

  int Id() const { return id; }
  bool Locked() const { return locked; }
  bool Unlocked() const { return !locked; }
  // Null if the catalogue lacks it.
  const std::shared_ptr<FeatureConfig>& Config() const;
  std::string ToString() const;

  // The profile notifies the scope of the feature's name.
  void Unlock();

 private:
  int id = 0;
  bool locked = false;
  mutable std::shared_ptr<FeatureConfig> config = nullptr;

  FIELDS(Feature, (), id, locked)
};

}  // namespace korvel
