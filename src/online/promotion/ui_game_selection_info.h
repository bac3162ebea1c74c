#pragma once

#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "online/promotion/igp_game_info.h"
#include "online/promotion/ui_game_rank_point.h"

namespace korvel {

// The card of one promoted game. Only the name and the two pictures are required.
class UIGameSelectionInfo : public Component {
 public:
  void OnFirstFrame() override;
  void SetData(IGPGameInfo game);

 private:
  void OnClick() const;
  void OnPolicy() const;
  void UpdateGameImage();
  void UpdateGameIcon();
  Task<> UpdatePicture(Ref<Image> image, Task<Sprite> loading);

  Ref<Label> nameText;
  Ref<Label> storeText;
  Ref<Image> gameIcon;
  Ref<Image> gameImage;
  Ref<Button> openButton;
  Ref<Button> policyButton;
  Ref<UIGameRankPoint> rankPoint;
  Ref<Node> androidNode;
  Ref<Node> iOSNode;
  IGPGameInfo gameInfo;

  FIELDS(UIGameSelectionInfo, (Component), nameText, storeText, gameIcon, gameImage, openButton, policyButton,
         rankPoint, androidNode, iOSNode)
};

}  // namespace korvel
