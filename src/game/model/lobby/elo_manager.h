#pragma once

#include "core/singleton_component.h"

namespace brontel {

// Has no work of its own: the Elo's rules are GameManager's.
class EloManager : public SingletonComponent<EloManager> {
  FIELDS(EloManager, (SingletonComponent))
};

}  // namespace brontel
