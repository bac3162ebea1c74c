#pragma once

#include "core/prelude.h"

namespace korvel {

// Lets its node, a root, outlive the loading of another scene.
class PersistentNode : public Component {
 public:
  void OnAttached() override { GetNode().KeepAcrossScenes(); }

  FIELDS(PersistentNode, (Component))
};

}  // namespace korvel
