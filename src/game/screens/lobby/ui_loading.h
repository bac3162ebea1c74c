#pragma once

#include "ui/screens/base_view.h"

namespace brontel {

// Covers the main scene until the player's profile is there.
class UILoading : public BaseView {
  FIELDS(UILoading, (BaseView))
};

}  // namespace brontel
