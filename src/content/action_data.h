#pragma once

namespace korvel {

// Something that the player did, as quests and offer triggers count it. An argument of -1 stands for any.
struct ActionData {
  int id = 0;
  int arg1 = 0;
  int arg2 = 0;
  int arg3 = 0;

  bool operator==(const ActionData&) const = default;
};

}  // namespace korvel
