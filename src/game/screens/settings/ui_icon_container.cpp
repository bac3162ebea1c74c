/*
 * Shows the profile icon that the config holds at a given index.
 */
#include "game/screens/settings/ui_icon_container.h"

#include "game/model/config/game_config.h"

namespace brontel {

void UIIconContainer::SetIcon(int index) { icon->sprite = GameConfig::Ins()->GetIconSprite(index); }

}  // namespace brontel
