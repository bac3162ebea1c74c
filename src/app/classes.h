#pragma once

namespace korvel {

// Every class of the game.
void RegisterAppClasses();

}  // namespace korvel
