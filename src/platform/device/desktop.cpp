/*
 * Reaches the desktop through SDL, but only while SDL's video subsystem is running. Without it, an
 * allowed address counts as opened and the clipboard is just the string in memory, so callers need
 * not tell the two cases apart.
 */
#include "platform/device/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/base/log.h"
#include "engine/world_local.h"

namespace platform {
namespace {

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// A control character, such as a line break, rules out the address wherever it stands, even after
// a known scheme.
bool MayOpen(const std::string& url) {
  const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
  return knownScheme && std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

Desktop& Desktop::Ins() { return engine::Local<Desktop>(); }

bool Desktop::OpenUrl(const std::string& url) {
  requestedUrls.Note(url);
  if (!MayOpen(url)) {
    engine::LogWarning("This kind of address is not opened here: {}", url);
    return false;
  }
  // SDL_OpenURL gives 0 on success.
  if (!HasWindow() || SDL_OpenURL(url.c_str()) == 0) return true;
  engine::LogWarning("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

void Desktop::KeepScreenAwake(bool awake) const {
  if (HasWindow()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Desktop::SetClipboard(std::string text) {
  clipboard = std::move(text);
  if (HasWindow()) SDL_SetClipboardText(clipboard.c_str());
}

std::string Desktop::Clipboard() const {
  if (!HasWindow()) return clipboard;
  // SDL allocates this text, and it must go back through SDL_free once it is copied into the
  // result.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace platform
