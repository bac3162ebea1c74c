#pragma once

#include <filesystem>
#include <span>

namespace brontel {

// Mono 16-bit PCM at the game's rate. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, std::span<const float> samples);

}  // namespace brontel
