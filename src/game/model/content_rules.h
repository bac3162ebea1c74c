#pragma once

#include "content/check/content_check.h"

namespace brontel {

// What the game's own classes rely on in the catalogues and in GameConfig.
void CheckGameContent(ContentCheck& check);

}  // namespace brontel
