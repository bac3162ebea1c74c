#pragma once

#include "engine/flow/showable.h"

namespace engine {

// A panel of the scene that slides in from an edge, named after its node. Showing is opening.
class Drawer final : public Showable {
 public:
  // Closed ones too.
  static Ref<Drawer> Find(std::string_view name);

  // A drawer starts closed.
  void OnFirstFrame() override;

  FIELDS(Drawer, (Showable))
};

}  // namespace engine
