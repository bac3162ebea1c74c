#pragma once

#include <string>
#include <string_view>

namespace korvel {

// Writes a duration by a pattern such as `d\d\ hh\:mm\:ss`. Runs of d, h, m and s are the days, hours,
// minutes and seconds, padded to the run's length, and a run of f is the second's fraction. A backslash
// makes the next character literal. Every component is cut; a negative duration counts as zero.
std::string FormatDuration(double seconds, std::string_view pattern);

}  // namespace korvel
