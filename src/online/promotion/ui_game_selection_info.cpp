#include "online/promotion/ui_game_selection_info.h"

#include "online/promotion/igp.h"
#include "online/promotion/igp_resource_manager.h"
#include "platform/device/desktop.h"

namespace korvel {

void UIGameSelectionInfo::OnFirstFrame() {
  if (openButton) openButton->onClick.Add(this, &UIGameSelectionInfo::OnClick);
  if (policyButton) policyButton->onClick.Add(this, &UIGameSelectionInfo::OnPolicy);
  if (storeText) storeText->SetText("Google Play");
  if (androidNode) androidNode->SetActive(true);
  if (iOSNode) iOSNode->SetActive(false);
}

void UIGameSelectionInfo::SetData(IGPGameInfo game) {
  gameInfo = std::move(game);
  nameText->SetText(gameInfo.Name);
  UpdateGameImage();
  UpdateGameIcon();
  if (rankPoint) rankPoint->SetValue(gameInfo.AndroidRankPoint);
}

void UIGameSelectionInfo::OnClick() const { IGP::OpenStore(gameInfo); }

void UIGameSelectionInfo::OnPolicy() const {
  if (IGPResourceManager::IsWebAddress(gameInfo.PolicyLink)) platform::Desktop::Ins().OpenUrl(gameInfo.PolicyLink);
}

void UIGameSelectionInfo::UpdateGameImage() { UpdatePicture(gameImage, IGP::GetGameImageAsync(gameInfo)); }

void UIGameSelectionInfo::UpdateGameIcon() { UpdatePicture(gameIcon, IGP::GetGameIconAsync(gameInfo)); }

// An image without a sprite would draw a plain rectangle, so it is off until it has one.
Task<> UIGameSelectionInfo::UpdatePicture(Ref<Image> image, Task<Sprite> loading) {
  const std::string id = gameInfo.Id;
  image->SetEnabled(false);
  const Sprite picture = co_await loading;
  if (gameInfo.Id != id) co_return;
  image->sprite = picture;
  image->SetEnabled(static_cast<bool>(picture));
}

}  // namespace korvel
