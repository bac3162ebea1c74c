/*
 * Replaces the picture under the node only when the new troop is of another class, and swaps the
 * still image for the moving figure unless told to keep still.
 */
#include "game/screens/lobby/ui_troop_container.h"

#include <utility>

#include "engine/draw/image.h"
#include "engine/skeleton/skeleton.h"

namespace brontel {
namespace {

void BringToLife(Node& picture) {
  const Ref<Skeleton> figure = picture.GetInChildren<Skeleton>(Inactive::Include);
  if (!figure) return;
  figure->GetNode().SetActive(true);
  if (const Ref<Image> still = picture.Get<Image>()) still->SetEnabled(false);
}

}  // namespace

void UITroopContainer::SetTroop(const TroopsConfig::TroopConfig& config) {
  // Stored even when the class is the same, so GetTroop follows the new config.
  const auto* before = std::exchange(troopConfig, &config);
  if (before && before->troopClass == config.troopClass) return;
  if (picture) picture->Destroy();
  if (!config.uiTemplate) return;
  picture = config.uiTemplate.Instantiate(&GetNode());
  if (!still) BringToLife(*picture);
}

}  // namespace brontel
