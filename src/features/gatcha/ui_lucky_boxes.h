#pragma once

#include "economy/gatcha/lucky_boxes.h"
#include "engine/controls/button.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/lists/ui_list_container.h"
#include "ui/rewards/ui_reward_detail.h"
#include "ui/shop/ui_price.h"

namespace korvel {

// One box: closed, or open on its prize.
class UILuckyBox : public BaseUIData<std::shared_ptr<LuckyBox>> {
 public:
  const std::shared_ptr<LuckyBox>& GetLuckyBox() const { return luckyBox; }
  void SetData(const std::shared_ptr<LuckyBox>& data) override;
  void UpdateBoxOpened();

  void OnAttached() override;

  Ref<Button> openButton;
  Ref<UIRewardDetail> reward;
  Ref<Node> closeNode;
  Ref<Node> openedNode;
  Handler<UILuckyBox&> onBoxClicked;

 private:
  std::shared_ptr<LuckyBox> luckyBox;

  FIELDS(UILuckyBox, (BaseUIData), openButton, reward, closeNode, openedNode)
};

// The running set of boxes. A box's prize is drawn only when it is paid for.
class UILuckyBoxesController : public Component {
 public:
  void UpdateBoxDetails();
  virtual void OnBoxClicked(UILuckyBox& widget);

  void OnEnabled() override;

  Ref<Node> boxContainer;
  Ref<UIPrice> price;
  Ref<UICountDownTime> countDownTime;
  // The wallet holds less than the price.
  SceneEvent<> onRefused;

 private:
  std::shared_ptr<LuckyBoxes> luckyBoxes;
  UIListContainer<std::shared_ptr<LuckyBox>, UILuckyBox> listContainer;

  FIELDS(UILuckyBoxesController, (Component), boxContainer, price, countDownTime, onRefused)
};

}  // namespace korvel
