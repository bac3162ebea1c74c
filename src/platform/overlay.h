#pragma once

#include <string>
#include <string_view>

#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "engine/scene/node.h"

namespace platform {

// Something that a service draws over the game, as a phone's own windows are: a root made from a template, which
// outlives scene loads and goes with this object.
class Overlay {
 public:
  explicit Overlay(const std::string& templatePath);
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  ~Overlay();

  engine::Node& Part(std::string_view name) const { return *root->FindDescendant(name); }
  engine::Label& Text(std::string_view name) const { return *Part(name).Get<engine::Label>(); }
  void OnClick(std::string_view name, engine::Handler<> handler) const;

 private:
  engine::Ref<engine::Node> root;
};

}  // namespace platform
