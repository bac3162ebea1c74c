#pragma once

#include "core/prelude.h"
#include "engine/layout/size_fitter.h"

namespace korvel {

// Layout is never marked for a rebuild, so this fitter has nothing to put off: a change made during one frame's
// layout is fitted in the next.
class DeferredSizeFitter : public SizeFitter {
  FIELDS(DeferredSizeFitter, (SizeFitter))
};

}  // namespace korvel
