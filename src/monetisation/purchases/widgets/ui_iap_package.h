#pragma once

#include <memory>

#include "content/typed_ids.h"
#include "core/observer.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/lists/base_ui_data.h"
#include "ui/rewards/ui_reward_detail.h"

namespace korvel {

class InStorePackage;

// The card of one package. It stays as authored until the store has started. All its parts are optional.
class UIIAPPackage : public BaseUIData<std::shared_ptr<InStorePackage>>, public IObserver {
 public:
  void SetData(const std::shared_ptr<InStorePackage>& record) override;
  const std::shared_ptr<InStorePackage>& GetInStorePackage() const { return package; }
  void OnNotify(IObservable& data, const Scopes& scopes) override;
  virtual void UpdateUI();
  // Watches a running promotion for its end.
  virtual void UpdatePromotion();
  virtual void OnPurchaseClicked();
  void Subscribe();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Without one, a list fills the card.
  IAPPackageId packageId;
  Ref<Image> icon;
  Ref<Button> purchaseButton;
  Ref<Label> titleText;
  Ref<Label> descriptionText;
  Ref<Label> priceText;
  Ref<Label> oldPriceText;  // Put it under `promotionNode`: nothing else hides it.
  Ref<UIRewardDetail> rewards;
  Ref<Label> quantityText;
  std::string quantityParamName = "count";  // In that label's term, if it has one.

  Ref<Node> promotionNode;
  Ref<Image> promotionIcon;
  Ref<UICountDownTime> promotionTime;
  Ref<Label> promotionDescriptionText;

  Ref<Node> saleOffNode;
  Ref<Label> saleOffText;
  Ref<Node> decorNode;
  Ref<Image> decorBackground;
  Ref<Label> decorText;
  Ref<Node> freeNode;
  Ref<Node> freeNotifyNode;
  Ref<Node> outStockNode;
  Ref<Node> x2Node;

  bool hideWhenUnavailable = true;
  bool hideWhenOutStock = false;
  // A purchase may rebuild the list, so the card may be gone by then.
  Handler<UIIAPPackage&> onPerformPurchase;

 private:
  void ShowContents(const std::string& title, const std::string& description);
  void ShowFreePackage();
  void ShowPrices();
  void ShowPromotion();
  void ShowBadges();

  std::shared_ptr<InStorePackage> package;

  FIELDS(UIIAPPackage, (BaseUIData), packageId, icon, purchaseButton, titleText, descriptionText, priceText,
         oldPriceText, rewards, quantityText, quantityParamName, promotionNode, promotionIcon, promotionTime,
         promotionDescriptionText, saleOffNode, saleOffText, decorNode, decorBackground, decorText, freeNode,
         freeNotifyNode, outStockNode, x2Node, hideWhenUnavailable, hideWhenOutStock)
};

}  // namespace korvel
