#pragma once

#include "engine/flow/popup.h"
#include "support/finger.h"
#include "support/world_test.h"

namespace support {

// Builds a node from a template's YAML on the master canvas, and runs its first frame.
inline engine::Node& PutOnCanvas(std::string_view yaml, std::string name = "Test") {
  engine::Node& node =
      engine::BuildNode(engine::ParseYaml(yaml, "test.yaml"), std::move(name), &engine::Popups::MasterCanvas());
  engine::World::Current().Step();
  return node;
}

// The T of the nearest node of that name below `root`.
template <class T>
T& Part(const engine::Node& root, std::string_view path) {
  return *root.FindDescendant(path)->Get<T>();
}

}  // namespace support
