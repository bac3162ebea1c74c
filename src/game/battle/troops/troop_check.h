#pragma once

namespace korvel {
class ContentCheck;
}

namespace brontel {

// Holds the troops' files to their templates, rigs and sounds: a troop that lacks a clip would freeze in mid-fight.
void CheckTroops(korvel::ContentCheck& check);

}  // namespace brontel
