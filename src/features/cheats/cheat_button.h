#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"

namespace korvel {

// A developer's control. It hides itself, so it is seen only where the scene activates it again.
class CheatButton : public Component {
 public:
  void OnAttached() override { GetNode().SetActive(false); }

  FIELDS(CheatButton, (Component))
};

// These three only carry their values.

class CheatActionButton : public CheatButton {
 public:
  ActionId actionId;
  int time = 1;

  FIELDS(CheatActionButton, (CheatButton), actionId, time)
};

class CheatBattleButton : public CheatButton {
 public:
  int value = 20;

  FIELDS(CheatBattleButton, (CheatButton), value)
};

class CheatUserStatButton : public CheatButton {
 public:
  UserStatId id;
  int value = 0;

  FIELDS(CheatUserStatButton, (CheatButton), id, value)
};

}  // namespace korvel
