#pragma once

#include <string_view>

// The volumes of the groups that sounds play in, in decibels. "ingame-sfx" plays through "sfx".
namespace engine::Mixer {

inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kSfx = "sfx";
inline constexpr std::string_view kIngameSfx = "ingame-sfx";
inline constexpr float kSilence = -80;

bool HasParameter(std::string_view parameter);
// An unknown parameter reads 0 and cannot be set.
float Volume(std::string_view parameter);
void SetVolume(std::string_view parameter, float decibels);

// Each group's bus adds a gain of the mix's own, in decibels, to the group's volume: the players' volumes neither
// move it nor read it, and a group at silence stays silent. 0 until it is set; an unknown group cannot be set.
float BusGain(std::string_view group);
void SetBusGain(std::string_view group, float decibels);

// What the samples of a group's sounds are multiplied by.
float Gain(std::string_view group);

}  // namespace engine::Mixer
