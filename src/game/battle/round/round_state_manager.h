#pragma once

#include <array>

#include "core/singleton_component.h"

namespace brontel {

// Turns the health that the two sides have left into the value of the advantage bar.
class RoundStateManager : public SingletonComponent<RoundStateManager> {
 public:
  // Carries the user's share, from 0.2 to 0.8.
  using AdvantageUpdate = Event<float>;

  static constexpr float kEven = 0.5f;

  void SetConvertRate();
  void UpdateHealth(float blueHealth, float redHealth);
  void UpdateAdvantage(float advantage) { OnAdvantageUpdate(advantage); }

  AdvantageUpdate OnAdvantageUpdate;

 private:
  std::array<float, 2> convertRates{};  // By side.

  FIELDS(RoundStateManager, (SingletonComponent))
};

}  // namespace brontel
