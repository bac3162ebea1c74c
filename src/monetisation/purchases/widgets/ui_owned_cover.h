#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"

namespace korvel {

// Covers the card of a package that only sets a stat, for as long as that stat is set: buying it would give nothing.
class UIOwnedCover : public Component {
 public:
  void OnFirstFrame() override;

  UserStatId statId;

 private:
  void Refresh();

  FIELDS(UIOwnedCover, (Component), statId)
};

}  // namespace korvel
