/*
 * Makes a click on its node's Button open `link`, which is read at the click and not when the
 * handler is added.
 */
#pragma once

#include "core/device/link_url.h"
#include "core/prelude.h"
#include "engine/controls/button.h"

namespace korvel {

class UIOpenLinkButton : public Component {
 public:
  void OnFirstFrame() override {
    GetNode().Get<Button>()->onClick.Add(this, [this] { link.Open(); });
  }

  LinkUrl link;

  FIELDS(UIOpenLinkButton, (Component), link)
};

}  // namespace korvel
