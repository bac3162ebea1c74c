#pragma once

#include "core/prelude.h"

namespace korvel {

// What stands in for the rows of a list that has none. Each node is optional.
struct ListNotices {
  enum class State { Loading, Empty, Failed, Filled };

  void Show(State state) const {
    if (loading) loading->SetActive(state == State::Loading);
    if (empty) empty->SetActive(state == State::Empty);
    if (failed) failed->SetActive(state == State::Failed);
  }

  Ref<Node> loading;
  Ref<Node> empty;
  Ref<Node> failed;

  FIELDS(ListNotices, (), loading, empty, failed)
};

}  // namespace korvel
