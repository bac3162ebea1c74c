#pragma once

#include "core/prelude.h"

namespace korvel {

// A widget that shows one element of a list.
template <class T>
class BaseUIData : public Component {
 public:
  virtual void SetData(const T& data) = 0;

  FIELDS(BaseUIData, (Component))
};

}  // namespace korvel
