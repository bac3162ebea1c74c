#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing if the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Durability {
  Process,  // Survives the death of the process, and does not wait for the disk.
  Disk,     // Survives a power cut too.
};

// Replaces the file whole or not at all; only its owner may read it. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability);

// Renames a damaged file to a free name beside it, so that nothing overwrites it, and gives that name.
std::filesystem::path SetAside(const std::filesystem::path& path);
// Keeps a copy of a damaged file under such a name, for a file that must stay where it is. Throws std::system_error.
std::filesystem::path KeepCopy(const std::filesystem::path& path);

}  // namespace engine
