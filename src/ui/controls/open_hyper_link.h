#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_handlers.h"

namespace korvel {

// Makes the links of its node's label answer the pointer: a link's id is the address that it opens.
class OpenHyperLink : public Component, public ClickHandler {
 public:
  bool IsLinkHighlighted() const { return pCurrentLink != kNone; }

  void OnAttached() override;
  void OnLateFrame() override;
  void OnPointerClick(const PointerEvent& event) override;

  bool doesColorChangeOnHover = true;
  Color hoverColor{0.23529412f, 0.47058824f, 1, 1};

 private:
  static constexpr int kNone = -1;

  int LinkAt(Vec2 screenPoint) const;

  int pCurrentLink = kNone;

  FIELDS(OpenHyperLink, (Component), doesColorChangeOnHover, hoverColor)
};

}  // namespace korvel
