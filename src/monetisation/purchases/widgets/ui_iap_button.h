#pragma once

#include <memory>

#include "content/typed_ids.h"
#include "core/prelude.h"
#include "engine/controls/button.h"
#include "engine/draw/label.h"

namespace korvel {

class InStorePackage;

// Makes the button on its node buy one package. Its labels are optional.
class UIIAPButton : public Component {
 public:
  void SetData(std::shared_ptr<InStorePackage> record);
  const std::shared_ptr<InStorePackage>& GetInStorePackage() const { return package; }
  std::string ProductId() const;
  virtual void UpdateUI();
  virtual void OnPurchaseClicked();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  IAPPackageId packageId;
  Ref<Label> titleText;
  Ref<Label> descriptionText;
  Ref<Label> priceText;
  Ref<Label> promotionPriceText;  // The normal price, shown beside that of a promotion.
  Handler<UIIAPButton&> onPerformPurchase;

 private:
  void SetInteractable(bool interactable) const;

  std::shared_ptr<InStorePackage> package;

  FIELDS(UIIAPButton, (Component), packageId, titleText, descriptionText, priceText, promotionPriceText)
};

}  // namespace korvel
