#pragma once

#include <string>

#include "engine/data/fields.h"
#include "platform/device/desktop.h"

namespace korvel {

struct LinkUrl {
  // In the player's browser.
  void Open() const { platform::Desktop::Ins().OpenUrl(url); }

  std::string url;

  FIELDS(LinkUrl, (), url)
};

}  // namespace korvel
