#pragma once

#include <string>

#include "core/prelude.h"

namespace korvel {

// Names the scene that follows this one.
class SceneLoader : public Component {
 public:
  Task<> LoadSceneAsync() const { return Scene::Current().LoadAsync(sceneName); }

  std::string sceneName;

  FIELDS(SceneLoader, (Component), sceneName)
};

}  // namespace korvel
