#pragma once

#include <string>

#include "platform/device/journal.h"

namespace platform {

// The desktop around the game's window. A game without a window leaves it alone.
class Desktop {
 public:
  static Desktop& Ins();

  // Hands an http, https or mailto address to the user's program for it, with no shell between. False for any other.
  bool OpenUrl(const std::string& url);

  void KeepScreenAwake(bool awake) const;

  void SetClipboard(std::string text);
  std::string Clipboard() const;

  // Opened or not.
  Journal<std::string> requestedUrls;

 private:
  std::string clipboard;
};

}  // namespace platform
