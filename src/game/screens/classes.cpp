#include "game/screens/classes.h"

#include "online/classes.h"

namespace brontel {

void RegisterScreensClasses() { korvel::RegisterOnlineClasses(); }

}  // namespace brontel
