/*
 * Draws the prizes of a lucky-box event from those whose ids are not in openedBoxIds.
 * OpenRandomBox only picks; SetBoxOpened must follow before the next draw, or the same prize can
 * come again.
 */
#include "economy/gatcha/lucky_boxes.h"

#include "content/items/weighted_draw.h"
#include "core/collections/list_ext.h"
#include "economy/gatcha/user_gatcha.h"

namespace korvel {

std::shared_ptr<LuckyBoxConfig> LuckyBox::Config() const {
  const auto event = UserGatcha::Ins().LuckyBoxes();
  return event ? FirstWithId(event->Detail()->boxes, id) : nullptr;
}

// As many closed boxes as prizes. Which prize a box holds is settled only when it is opened.
LuckyBoxes::LuckyBoxes(const LuckyBoxesDetail& detail) : id(detail.id) {
  while (boxes.size() < detail.boxes.size()) boxes.push_back(std::make_shared<LuckyBox>());
}

std::shared_ptr<LuckyBoxConfig> LuckyBoxes::OpenRandomBox() const {
  const auto left = ListExt::FindAll(Detail()->boxes,
                                     [this](const auto& prize) { return !ListExt::Contains(openedBoxIds, prize->id); });
  // The last prize left comes out whatever its weight.
  return left.size() == 1 ? left.front() : DrawByWeight(left);
}

void LuckyBoxes::SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& prize) {
  openedBoxIds.push_back(prize.id);
  box.Open(prize.id);
  UserGatcha::Ins().dirty = true;
  onBoxOpened(box);
}

}  // namespace korvel
