#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/draw/picture.h"
#include "engine/draw/sprite.h"

namespace korvel::TextureExt {

// What the screen, the engine's one render target, shows now, drawn at that width.
Picture ToTexture(int width);

// PNG files under the save folder, or under assets/. The name is appended to the folder's path as it is, so it begins
// with "/". Missing folders are made, and errors are thrown.
void WriteToFile(const Picture& texture, std::string_view filename);
void SaveToAsset(const Picture& texture, std::string_view filename);
Picture CreateFromFile(std::string_view filename);

// None on any failure; the task never faults.
Task<std::optional<Picture>> CreateFromURL(std::string url);

// The whole picture, with its origin in the middle.
inline Sprite CreateSprite(Picture texture) { return Sprite::FromPicture(std::move(texture)); }

}  // namespace korvel::TextureExt
