#pragma once

#include "core/audio/sound_effect_player.h"
#include "core/observer.h"
#include "features/gatcha/ui_spin_item.h"
#include "features/gatcha/ui_spin_point_progress.h"
#include "monetisation/ads/widgets/ui_reward_ads_button.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/shop/ui_price.h"

namespace korvel {

// The wheel. A spin is paid first, and its prize is granted when the turn ends, even if the screen has been left; a
// prize that a crash kept from its turn's end is granted at the next start.
// All its parts but `rotator` and `price` are optional.
class UISpin : public Component, public IObserver {
 public:
  using OnTurned = std::function<void(UISpinItem&)>;

  // The three ways to spin; each does nothing while another is under way.
  virtual void Spin();
  virtual void MultiSpin();
  virtual void OnSpinRewarded();

  virtual void UpdateSpinDetail();
  virtual void UpdateUI();
  UISpinItem& CalculateSelectedItem() const;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

  // The segments stand below it, in the order of the wheel's prizes.
  Ref<Node> rotator;
  Ref<UISpinPointProgress> progress;
  Ref<UICountDownTime> countDownTime;
  Ref<UIPrice> price;
  Ref<Button> spinButton;
  Ref<Label> spinRemainText;

  Ref<UIRewardAdsButton> spinWithAdsButton;
  Ref<Label> spinWithAdsRemainText;
  Ref<UICountDownTimeV2> uiSpinWithAdsCountdownTime;
  Ref<Label> spinWithAdsStatusText;
  bool hideAdsIfFree = false;

  float delayPerSpin = 3;
  Ref<Label> multiSpinText;
  Ref<UIPrice> multiSpinPrice;
  Ref<Button> multiSpinButton;

  // Whole turns.
  float round = 10;
  float rotateDuration = 5;
  Ease rotationEase = Ease::InOutQuint;
  // How far from a segment's middle it may stop; keep it under half a segment.
  float anglePadding = 15;
  Ref<SoundEffectPlayer> spinSfx;
  Ref<SoundEffectPlayer> bigWinSfx;

  // Texts or terms.
  std::string refreshIn = "Refresh in:";
  std::string free = "Free";
  std::string nextIn = "Next in:";

  SceneEvent<> onSpinStart;
  SpinResultEvent onSpinStop;
  SceneEvent<> onMultiSpinStart;
  SceneEvent<> onMultiSpinStop;

 protected:
  virtual void DoSpin(OnTurned onTurned);
  virtual void HandleSpinDone(UISpinItem& winner);
  virtual void HandleMultiSpinDone(UISpinItem& winner);

 private:
  bool IsBusy() const { return spining || multiSpinCount > 0; }
  void OnEventRefresh();
  void HideButtons() const;
  void ShowSingleSpin() const;
  void ShowAdvertSpin() const;
  void ShowAdvertWait() const;
  void ShowMultiSpin() const;
  void ShowRemain(Label* label, int remain, int limit) const;
  void EndTurn();
  void OwePrizes(int turns);
  UISpinItem& NextOwedItem();

  std::vector<Ref<UISpinItem>> spinItems;
  Ref<UISpinItem> selectedItem;
  std::shared_ptr<korvel::Spin> spin;
  std::shared_ptr<SpinDetail> spinDetail;
  bool spining = false;
  bool initialized = false;
  int multiSpinCount = 0;

  FIELDS(UISpin, (Component), rotator, progress, countDownTime, price, spinButton, spinRemainText, spinWithAdsButton,
         spinWithAdsRemainText, uiSpinWithAdsCountdownTime, spinWithAdsStatusText, hideAdsIfFree, delayPerSpin,
         multiSpinText, multiSpinPrice, multiSpinButton, round, rotateDuration, rotationEase, anglePadding, spinSfx,
         bigWinSfx, refreshIn, free, nextIn, onSpinStart, onSpinStop, onMultiSpinStart, onMultiSpinStop)
};

}  // namespace korvel
