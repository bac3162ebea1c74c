#pragma once

#include "core/prelude.h"
#include "engine/layout/grid_layout.h"

namespace korvel {

// A grid that aligns a partial last row, or column, by its own length.
class RowAlignedGridLayout : public GridLayout {
 protected:
  bool AlignsEachLine() const override { return true; }

  FIELDS(RowAlignedGridLayout, (GridLayout))
};

}  // namespace korvel
