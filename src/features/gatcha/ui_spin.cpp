/*
 * Turns the prize wheel and grants what it stops on. A spin that is bought, free or earned by an
 * advert first uses up its allowance and draws its prizes into the owed list; only then does the
 * wheel turn to the segment of the front one. When the turn ends, that prize is granted and taken
 * off the list. Between them, spining and multiSpinCount keep further spins out until the last
 * turn of a series is over. UpdateSpinDetail has to find a running spin before the wheel can be
 * used.
 */
#include "features/gatcha/ui_spin.h"

#include "content/items/weighted_draw.h"
#include "core/collections/list_ext.h"
#include "economy/gatcha/user_gatcha.h"
#include "economy/wallet/user_currency.h"
#include "engine/tween/tweens.h"
#include "features/gatcha/pay_draw.h"
#include "playerdata/records/save_together.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

constexpr float kFullTurn = 360;

// Rounding down rather than towards zero also brings negative angles into the range from 0 up to
// 360: -90 gives 270, and 360 gives 0.
float WithinOneTurn(float degrees) { return degrees - kFullTurn * std::floor(degrees / kFullTurn); }

}  // namespace

void UISpin::OnFirstFrame() {
  if (spinButton) spinButton->onClick.Add(this, &UISpin::Spin);
  if (multiSpinButton) multiSpinButton->onClick.Add(this, &UISpin::MultiSpin);
  if (spinWithAdsButton) spinWithAdsButton->onAdsRewarded.Add(this, &UISpin::OnSpinRewarded);
  if (uiSpinWithAdsCountdownTime) uiSpinWithAdsCountdownTime->OnEndCountdown.Add(this, &UISpin::UpdateUI);
  if (countDownTime) countDownTime->OnEndCountdown.Add(this, &UISpin::OnEventRefresh);
  UpdateSpinDetail();
  initialized = true;
}

void UISpin::OnEnabled() {
  // Until the first frame has added the listeners and filled the segments there is nothing to
  // refresh.
  if (!initialized) return;
  UpdateSpinDetail();
  UpdateUI();
}

void UISpin::OnEventRefresh() {
  UserGatcha::Ins().CreateOrUpdateSpinData();
  UpdateSpinDetail();
  UpdateUI();
}

void UISpin::UpdateSpinDetail() {
  const auto running = UserGatcha::Ins().Spin();
  if (!running || running == spin) return;
  spin = running;
  spinDetail = spin->Detail();
  spinItems = GetNode().GetAllInChildren<UISpinItem>();
  // Segments and prizes are paired by position. A segment beyond the end of the prize list makes
  // at() throw, while a prize without a segment is never drawn, since the draw goes over the
  // segments.
  for (std::size_t index = 0; index < spinItems.size(); ++index)
    spinItems[index]->SetData(spinDetail->spinItems.at(index));
  if (progress) progress->SetSpin(spin);
  UserGatcha::Ins().Subscribe(this, {"spin"});
  // What can be paid changes while the wheel is on the screen: tickets grow back, and are won on the point bar.
  if (const auto currency = UserCurrency::Get(spinDetail->cost.currencyId)) currency->Subscribe(this);
}

void UISpin::UpdateUI() {
  // The screen stands still during a turn. In the pause between two turns of a series only the
  // countdown and the point bar are refreshed, because IsBusy() still holds and the buttons must
  // stay hidden.
  if (spining || !spin) return;
  if (countDownTime) countDownTime->StartWithDuration(UserGatcha::Ins().LastSeconds());
  if (spinDetail->pointEnabled && progress) progress->SetValue(spin->Point());
  if (IsBusy()) return;
  if (price) ShowSingleSpin();
  if (spinWithAdsButton) ShowAdvertSpin();
  ShowMultiSpin();
}

void UISpin::ShowSingleSpin() const {
  const PriceConfig& cost = spinDetail->cost;
  // Without a real price the button appears only for a free spin, which is then shown at a price
  // of 0.
  const bool shown = (cost.currencyId != kNoId && cost.value > 0) || spin->FreeSpin();
  if (spinButton) spinButton->GetNode().SetActive(shown);
  if (!shown) return;
  price->SetPrice(cost);
  if (spin->FreeSpin()) price->SetPriceValue(0);
  if (spinButton) spinButton->SetInteractable(price->UserCanPay() && spin->SpinAvailable());
  ShowRemain(spinRemainText, spin->SpinRemain(), spinDetail->limitSpinAmount);
}

void UISpin::ShowAdvertSpin() const {
  const bool shown = !(hideAdsIfFree && spin->FreeSpin());
  spinWithAdsButton->GetNode().SetActive(shown);
  if (!shown) return;
  spinWithAdsButton->SetEnabled(spin->SpinWithAdsAvailable());
  spinWithAdsButton->button->SetInteractable(spin->SpinWithAdsAvailable());
  ShowRemain(spinWithAdsRemainText, spin->SpinWithAdsSpinRemain(), spinDetail->limitSpinWithAdsAmount);
  ShowAdvertWait();
}

void UISpin::ShowAdvertWait() const {
  const bool someLeft = spinDetail->limitSpinWithAdsAmount == 0 || spin->SpinWithAdsSpinRemain() > 0;
  // While adverts are left today, or have no limit, the wait is for the next advert; once they are
  // used up it is for the end of the event. The status text makes the same choice.
  const float seconds = someLeft ? static_cast<float>(spin->NextSpinWithAdsSeconds()) : UserGatcha::Ins().LastSeconds();
  const bool waiting = seconds > 0 && !spin->SpinWithAdsAvailable();
  if (uiSpinWithAdsCountdownTime) {
    uiSpinWithAdsCountdownTime->GetNode().SetActive(waiting);
    uiSpinWithAdsCountdownTime->StartWithDuration(seconds);
  }
  if (spinWithAdsStatusText) {
    spinWithAdsStatusText->GetNode().SetActive(waiting);
    spinWithAdsStatusText->SetTerm(someLeft ? nextIn : refreshIn);
  }
}

void UISpin::ShowMultiSpin() const {
  if (multiSpinText) multiSpinText->SetText(fmt::format("x{}", spinDetail->multiSpin));
  if (!multiSpinPrice) return;
  // The discount is the factor that is still paid, not the part taken off: 10 spins at 5 each with
  // a discount of 0.9 cost 45.
  multiSpinPrice->SetPrice(spinDetail->cost * static_cast<float>(spinDetail->multiSpin) *
                           spinDetail->multiSpinDiscount);
  if (!multiSpinButton) return;
  multiSpinButton->SetInteractable(multiSpinPrice->UserCanPay() && spin->SpinAvailable());
  multiSpinButton->GetNode().SetActive(!spin->FreeSpin() && spin->SpinAvailable());
}

void UISpin::ShowRemain(Label* label, int remain, int limit) const {
  // A limit of 0 means unlimited, so the label shows the free text in place of a count such as
  // 3/5.
  if (label) limit == 0 ? label->SetTerm(free) : label->SetText(fmt::format("{}/{}", remain, limit));
}

void UISpin::HideButtons() const {
  if (spinButton) spinButton->GetNode().SetActive(false);
  if (multiSpinButton) multiSpinButton->GetNode().SetActive(false);
  if (spinWithAdsButton) spinWithAdsButton->GetNode().SetActive(false);
}

// What a spin uses up is saved with its prizes before the price is paid, and the prizes are granted as the turns end.
void UISpin::Spin() {
  if (IsBusy() || !price->UserCanPay()) return;
  const SaveTogether together("a spin");
  // Read before the next line clears the free spin, or the payment below would be taken for a free
  // spin too.
  const bool paid = !spin->FreeSpin();
  paid ? spin->UpdateSpinRemain(1) : spin->SetFreeSpin(false);
  OwePrizes(1);
  if (paid) PayDraw(*price);
  DoSpin([this](UISpinItem& winner) { HandleSpinDone(winner); });
}

void UISpin::OnSpinRewarded() {
  if (IsBusy()) return;
  const SaveTogether together("a spin");
  spin->UpdateSpinWithAdsRemain(1);
  OwePrizes(1);
  DoSpin([this](UISpinItem& winner) { HandleSpinDone(winner); });
}

void UISpin::MultiSpin() {
  if (IsBusy() || !multiSpinPrice->UserCanPay()) return;
  const SaveTogether together("a spin");
  // The whole series counts as one against the day's limit.
  spin->UpdateSpinRemain(1);
  OwePrizes(spinDetail->multiSpin);
  PayDraw(*multiSpinPrice);
  // Set before the first turn, so that IsBusy() also holds in the pauses, when spining is false.
  multiSpinCount = spinDetail->multiSpin;
  onMultiSpinStart();
  DoSpin([this](UISpinItem& winner) { HandleMultiSpinDone(winner); });
}

// Drawn now, so that a crash during a turn leaves its prize owed rather than lost or drawn again.
void UISpin::OwePrizes(int turns) {
  // Each turn is a draw of its own, so a series can owe the same prize more than once. The one
  // Save after the loop stores them together.
  for (int turn = 0; turn < turns; ++turn) spin->OwePrize(CalculateSelectedItem().Config()->id);
  UserGatcha::Ins().Save();
}

UISpinItem& UISpin::CalculateSelectedItem() const {
  const auto configOf = [](const Ref<UISpinItem>& segment) { return segment->Config(); };
  // The weights are drawn over the segments' own configs, and the winner is then found again by
  // comparing pointers, so what is drawn always has a segment to stop on.
  const auto prize = DrawByWeight(ListExt::Map(spinItems, configOf));
  if (!prize) throw std::invalid_argument("The wheel has no segments");
  return **std::ranges::find(spinItems, prize, configOf);
}

// The segment of the next owed prize; a turn that was not paid for draws its own.
UISpinItem& UISpin::NextOwedItem() {
  if (spin->OwedPrizes().empty()) OwePrizes(1);
  // The prize is only looked up here and stays owed through the turn; HandleSpinDone takes it off
  // once it is granted.
  const int prizeId = spin->OwedPrizes().front();
  const auto owed =
      std::ranges::find(spinItems, prizeId, [](const Ref<UISpinItem>& segment) { return segment->Config()->id; });
  if (owed == spinItems.end()) throw std::logic_error(fmt::format("The wheel has no prize {}", prizeId));
  return **owed;
}

void UISpin::DoSpin(OnTurned onTurned) {
  if (!rotator) return LogError("Rotator can not be null!!!");
  if (spinSfx) spinSfx->Play();
  selectedItem = NextOwedItem();
  spining = true;
  HideButtons();
  onSpinStart();

  // The segment's angle relative to the rotator does not depend on how the wheel stands now. A
  // segment at 90 with no padding and 10 rounds gives a target of -3690, which is ten whole turns
  // and then 90 back, leaving the segment upright.
  const float segmentAngle = WithinOneTurn(selectedItem->GetNode().WorldRotation() - rotator->WorldRotation());
  const float target = -(segmentAngle + Chance().Float(-anglePadding, anglePadding) + round * kFullTurn);
  // The last turn's angle is folded into one turn, or the next target would lie close to it and
  // the wheel would barely move. From -3690 the start becomes 270, so a target near -3700 is still
  // about eleven turns away.
  rotator->SetRotation(WithinOneTurn(rotator->Rotation()));
  tween::Rotate(*rotator, target, rotateDuration).SetEase(rotationEase).OwnedBy(this).OnComplete([this, onTurned] {
    // The turn has to be closed before the handler runs, because the handler calls UpdateUI, which
    // does nothing while spining is set.
    EndTurn();
    onTurned(*selectedItem);
  });
}

void UISpin::EndTurn() {
  spining = false;
  if (spinSfx) spinSfx->Stop();
  if (bigWinSfx && selectedItem->Config()->isBigReward) bigWinSfx->Play();
  // The point is added before the handler saves, so that save comes after both the point and the
  // prize.
  if (spinDetail->pointEnabled) spin->AddPoint(1);
}

void UISpin::HandleSpinDone(UISpinItem& winner) {
  {
    const SaveTogether together("a wheel prize");  // Or the next start would grant it again.
    RewardConsumer::ConsumeReward(*winner.Config()->reward, 1);
    spin->TakeOwedPrize();
    UserGatcha::Ins().Save();
  }
  UpdateUI();
  onSpinStop(winner);
}

void UISpin::HandleMultiSpinDone(UISpinItem& winner) {
  // Counted down first, so that after the last turn IsBusy() is already false when HandleSpinDone
  // refreshes the buttons. A series of 3 passes through 2, 1 and 0, and the 0 ends it.
  --multiSpinCount;
  HandleSpinDone(winner);
  if (multiSpinCount <= 0) return onMultiSpinStop();
  tween::After(this, delayPerSpin, [this] {
    // Nothing is drawn or paid here: the next turn takes the next prize that MultiSpin left owed.
    DoSpin([this](UISpinItem& next) { HandleMultiSpinDone(next); });
  }).InRealTime();
}

}  // namespace korvel
