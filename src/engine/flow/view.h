#pragma once

#include "engine/flow/showable.h"

namespace engine {

// A screen or a part of one, named after its node. Author it with `active: false` to have it wait unattached for
// its first showing.
class View final : public Showable {
 public:
  // Hidden ones too.
  static Ref<View> Find(std::string_view name);

  const std::string& ViewName() const { return Name(); }

  void OnFirstFrame() override;

  // For a view that is authored active: it shows in its first frame, or with this hides without an event.
  bool startsHidden = false;

  FIELDS(View, (Showable), startsHidden)
};

}  // namespace engine
