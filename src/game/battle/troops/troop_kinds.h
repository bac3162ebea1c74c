#pragma once

#include "game/battle/troops/troop.h"

// The classes that differ only in their configuration, and in the few rules of the shared code that name them.
namespace brontel {

struct Knight final : Troop {
  Knight() : Troop(TroopClass::KNIGHT) {}
  FIELDS(Knight, (Troop))
};

struct Cupid final : Troop {
  Cupid() : Troop(TroopClass::CUPID) {}
  FIELDS(Cupid, (Troop))
};

struct Goose final : Troop {
  Goose() : Troop(TroopClass::GOOSE) {}
  FIELDS(Goose, (Troop))
};

struct Snail final : Troop {
  Snail() : Troop(TroopClass::SNAIL) {}
  FIELDS(Snail, (Troop))
};

struct Assassin final : Troop {
  Assassin() : Troop(TroopClass::ASSASSIN) {}
  FIELDS(Assassin, (Troop))
};

struct Beetank final : Troop {
  Beetank() : Troop(TroopClass::BEETANK) {}
  FIELDS(Beetank, (Troop))
};

struct Kingclops final : Troop {
  Kingclops() : Troop(TroopClass::KINGCLOPS) {}
  FIELDS(Kingclops, (Troop))
};

struct Slime final : Troop {
  Slime() : Troop(TroopClass::SLIME) {}
  FIELDS(Slime, (Troop))
};

struct Waster final : Troop {
  Waster() : Troop(TroopClass::WASTER) {}
  FIELDS(Waster, (Troop))
};

struct Sniper final : Troop {
  Sniper() : Troop(TroopClass::SNIPER) {}
  FIELDS(Sniper, (Troop))
};

}  // namespace brontel
