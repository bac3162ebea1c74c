/*
 * Instantiates a template as a root that is kept across scenes, and destroys it with the object if
 * the reference still holds one.
 */
#include "platform/overlay.h"

#include "engine/scene/template.h"

namespace platform {

Overlay::Overlay(const std::string& templatePath) : root(engine::Template(templatePath).Instantiate()) {
  root->KeepAcrossScenes();
}

Overlay::~Overlay() {
  if (root) root->Destroy();
}

void Overlay::OnClick(std::string_view name, engine::Handler<> handler) const {
  Part(name).Get<engine::Button>()->onClick.Add(std::move(handler));
}

}  // namespace platform
