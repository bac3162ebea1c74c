#pragma once

#include "core/singleton_component.h"

namespace korvel {

// A wide, thin, level slab that a TouchHandler moves to where a touch begins, and then drags along. The camera sees it
// edge-on, so such a drag is followed sideways only.
class TouchPlane : public SingletonComponent<TouchPlane> {
 public:
  void OnAttached() override;

  FIELDS(TouchPlane, (SingletonComponent))
};

}  // namespace korvel
