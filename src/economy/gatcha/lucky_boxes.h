#pragma once

#include "content/catalogues/gatcha_asset.h"

namespace korvel {

class LuckyBox {
 public:
  // That of its prize; -1 while it is closed.
  int Id() const { return id; }
  bool Opened() const { return id != kNoId; }
  void Open(int prizeId) { id = prizeId; }
  // Its prize in the running event, or null.
  std::shared_ptr<LuckyBoxConfig> Config() const;

 private:
  int id = kNoId;

  FIELDS(LuckyBox, (), id)
};

// A running lucky-box event. The screen does the paying and granting.
class LuckyBoxes {
 public:
  LuckyBoxes() = default;
  explicit LuckyBoxes(const LuckyBoxesDetail& detail);

  int Id() const { return id; }
  std::shared_ptr<LuckyBoxesDetail> Detail() const { return GatchaAsset::Ins()->FindNineBoxes(id); }
  const SharedList<LuckyBox>& Boxes() const { return boxes; }
  const std::vector<int>& OpenedBoxIds() const { return openedBoxIds; }

  // Draws one of the prizes that are left, or null, and changes nothing.
  std::shared_ptr<LuckyBoxConfig> OpenRandomBox() const;
  void SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& prize);

  Event<LuckyBox&> onBoxOpened;

 private:
  int id = 0;
  SharedList<LuckyBox> boxes;
  std::vector<int> openedBoxIds;

  FIELDS(LuckyBoxes, (), id, boxes, openedBoxIds)
};

}  // namespace korvel
