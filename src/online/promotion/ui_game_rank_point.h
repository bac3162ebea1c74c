#pragma once

#include "core/prelude.h"
#include "engine/draw/image.h"

namespace korvel {

// A row of stars, each an image that fills from the left.
class UIGameRankPoint : public Component {
 public:
  void SetValue(float value) {
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetFillAmount(value - static_cast<float>(i));
  }

  std::vector<Ref<Image>> stars;

  FIELDS(UIGameRankPoint, (Component), stars)
};

}  // namespace korvel
