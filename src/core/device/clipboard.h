/*
 * Passes text to and from the clipboard of the desktop object, keeping no copy here.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/device/desktop.h"

namespace korvel::Clipboard {

inline void Copy(std::string content) { platform::Desktop::Ins().SetClipboard(std::move(content)); }
inline std::string Paste() { return platform::Desktop::Ins().Clipboard(); }

}  // namespace korvel::Clipboard
