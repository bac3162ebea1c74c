#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_tree.h"

// The authored files. Paths are relative to assets/ and cannot leave it.
namespace engine::Assets {

// The assets/ folder beside the program or beside a folder above it.
const std::filesystem::path& Root();

// These two take the path with its extension.
bool Exists(std::string_view file);
std::string ReadBytes(std::string_view file);

// The YAML file at `path` (without ".yaml"), parsed once per world. Throws DataError.
const DataTree& Load(std::string_view path);

// Parses the YAML files of these folders and below, in the frames of the current world and for at most `perFrame` of
// each, so that their first use finds them ready. A file that cannot be parsed is left to say so when it is used.
void ParseAhead(std::vector<std::string> folders, std::chrono::milliseconds perFrame);

// The paths, without extension and sorted, of all files of one extension (".yaml") in and below a folder.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Gives the current world this file (with its extension) in place of, or in addition to, what is on disk. Call it
// before the file's first use.
void Override(std::string file, std::string bytes);

}  // namespace engine::Assets
