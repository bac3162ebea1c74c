#pragma once

#include "core/prelude.h"

namespace brontel {

// Keeps its node at a fixed offset from its parent in the world, however the parent flips or turns.
class FollowParentTranform : public Component {
 public:
  void OnAttached() override {
    parent = GetNode().Parent();
    relativePosition = GetNode().Position() - parent->Position();
  }
  void OnFrame() override {
    if (isFollowing) GetNode().SetPosition(parent->Position() + relativePosition);
  }
  void SetFollow(bool follow) { isFollowing = follow; }

 private:
  Ref<Node> parent;
  Vec2 relativePosition;
  bool isFollowing = true;

  FIELDS(FollowParentTranform, (Component), isFollowing)
};

}  // namespace brontel
