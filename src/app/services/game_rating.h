#pragma once

#include "core/singleton_component.h"

namespace korvel {

// Shows the store's rating dialog, and after it the app's page in the store.
class GameRating : public SingletonComponent<GameRating> {
 public:
  static void Show() { Ins()->Show_Internal(); }
  void Show_Internal() { Review(); }

 private:
  Routine Review();

  FIELDS(GameRating, (SingletonComponent))
};

}  // namespace korvel
