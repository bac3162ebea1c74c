#pragma once

#include <string>
#include <string_view>

// Small named settings of this device. Changes reach the data folder at the end of the frame, at pause and at quit.
// A value of another kind than the one asked for counts as missing.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();
void Save();

}  // namespace engine::Preferences
