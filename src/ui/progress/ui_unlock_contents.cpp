/*
 * Fills one entry with its name and either its icon or a copy of its template, which
 * ShowIconOrView chooses between.
 */
#include "ui/progress/ui_unlock_contents.h"

#include "ui/rewards/icon_or_view.h"

namespace korvel {

void UIUnlockContent::SetData(const std::shared_ptr<UnlockContentDetail>& detail) {
  if (nameText) nameText->SetTerm(detail->DisplayName());
  if (icon) icon->sprite = detail->Icon();
  ShowIconOrView(icon, detail->Icon(), templateContainer, detail->Template(), uiInstance);
}

}  // namespace korvel
