#pragma once

#include <string>

#include "engine/base/random_source.h"

namespace fuzz {

// Changes, drops or repeats one value of the JSON that the input ends with, so that it still parses. In any other
// input it changes a byte.
std::string Mutate(std::string input, engine::RandomSource& random);

}  // namespace fuzz
