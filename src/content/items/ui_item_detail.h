#pragma once

#include "core/prelude.h"

namespace korvel {

class ItemDetail;

// The base of the views that show a catalogue item.
class UIItemDetail : public Component {
 public:
  virtual void SetItemDetail(const ItemDetail& item) = 0;

  FIELDS(UIItemDetail, (Component))
};

}  // namespace korvel
