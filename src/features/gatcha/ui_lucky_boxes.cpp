/*
 * Shows the running set of lucky boxes and opens one for its price. Each row passes its click to
 * the controller, which draws the prize, books the payment, the opened box and the reward as one
 * save, and only then redraws the row and the price. The row reads its look back from the box
 * itself, so the box must be marked opened before the redraw.
 */
#include "features/gatcha/ui_lucky_boxes.h"

#include "economy/gatcha/user_gatcha.h"
#include "features/gatcha/pay_draw.h"
#include "playerdata/records/save_together.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {

void UILuckyBox::OnAttached() {
  openButton->onClick.Add(this, [this] { onBoxClicked(*this); });
}

void UILuckyBox::SetData(const std::shared_ptr<LuckyBox>& data) {
  luckyBox = data;
  UpdateBoxOpened();
}

void UILuckyBox::UpdateBoxOpened() {
  const bool opened = luckyBox->Opened();
  openButton->SetInteractable(!opened);
  closeNode->SetActive(!opened);
  openedNode->SetActive(opened);
  if (const auto prize = luckyBox->Config()) reward->SetData(prize->reward);
}

void UILuckyBoxesController::OnEnabled() {
  UpdateBoxDetails();
  price->UpdateUI();
  countDownTime->StartWithDuration(UserGatcha::Ins().LastSeconds());
}

void UILuckyBoxesController::UpdateBoxDetails() {
  const auto running = UserGatcha::Ins().LuckyBoxes();
  // The same pointer means the same set, so the rows are rebuilt only when another set is running.
  if (!running || running == luckyBoxes) return;
  luckyBoxes = running;
  listContainer.SetList(boxContainer, luckyBoxes->Boxes(), [this](UILuckyBox& widget) {
    widget.onBoxClicked = {this, &UILuckyBoxesController::OnBoxClicked};
  });
  price->SetPrice(luckyBoxes->Detail()->cost);
}

void UILuckyBoxesController::OnBoxClicked(UILuckyBox& widget) {
  if (!price->UserCanPay()) return onRefused();
  const auto prize = luckyBoxes->OpenRandomBox();
  // An empty draw leaves before the price is taken.
  if (!prize) return;
  {
    // Or a crash would close the box on its prize again, or take the price of a box that stays shut.
    const SaveTogether together("a box");
    PayDraw(*price);
    luckyBoxes->SetBoxOpened(*widget.GetLuckyBox(), *prize);
    RewardConsumer::ConsumeReward(*prize->reward, 1);
    UserGatcha::Ins().Save();
  }
  widget.UpdateBoxOpened();
  price->UpdateUI();
}

}  // namespace korvel
