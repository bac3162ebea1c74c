#include "economy/gatcha/user_gatcha.h"

#include "core/collections/list_ext.h"
#include "playerdata/records/save_together.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

DateTime MidnightIn(int days) { return LocalNow().Date().AddDays(days); }

// Another than the one that has just ended, if there is another.
template <class Detail>
std::shared_ptr<Detail> DrawNext(SharedList<Detail> events, const std::shared_ptr<Detail>& ended) {
  if (events.size() > 1) std::erase(events, ended);
  return ListExt::Random(events);
}

}  // namespace

void UserGatcha::OnInit() {
  BaseUserData::OnInit();
  endTime = MidnightIn(0);
}

// An event that has left the catalogue is over, so that the next new day starts another.
void UserGatcha::OnLoad() {
  if ((spin && !spin->Detail()) || (luckyBoxes && !luckyBoxes->Detail())) {
    spin = nullptr;
    luckyBoxes = nullptr;
    endTime = MidnightIn(0);
  }
  owedByLastRun = spin ? spin->OwedPrizes().size() : 0;
}

// Each with what its turn's end would have given, and saved with it.
void UserGatcha::UpdateLogin() {
  if (!spin) return;
  const auto detail = spin->Detail();
  for (; owedByLastRun > 0; --owedByLastRun) {
    const SaveTogether together("a wheel prize");
    if (const auto prize = detail->FindSpinItem(spin->TakeOwedPrize())) {
      if (detail->pointEnabled) spin->AddPoint(1);
      RewardConsumer::ConsumeReward(*prize->reward, 1);
    }
    Save();
  }
}

void UserGatcha::RefreshSpinData() const {
  if (spin) spin->Refill();
}

void UserGatcha::CreateOrUpdateSpinData() {
  if (!spin) return StartSpin(nullptr);
  if (endTime > LocalNow()) return;
  RefreshSpinData();
  endTime = MidnightIn(GatchaAsset::Ins()->spinDuration);
}

void UserGatcha::UpdateNewDayLogin() {
  if (endTime <= LocalNow()) {
    StartNextEvent();
  } else {
    RefreshSpinData();
  }
  // Written now: the day has been counted already, so a crash would leave the day without its draws.
  Save();
}

void UserGatcha::StartNextEvent() {
  const GatchaAsset& catalogue = *GatchaAsset::Ins();
  const auto endedWheel = spin ? spin->Detail() : nullptr;
  const auto endedBoxes = luckyBoxes ? luckyBoxes->Detail() : nullptr;
  type = type == 0 ? 1 : 0;
  spin = nullptr;
  luckyBoxes = nullptr;
  if (catalogue.luckyBoxes.empty() || (!endedWheel && !catalogue.spins.empty())) return StartSpin(endedWheel);
  luckyBoxes = std::make_shared<korvel::LuckyBoxes>(*DrawNext(catalogue.luckyBoxes, endedBoxes));
  endTime = MidnightIn(catalogue.luckyBoxDuration);
}

void UserGatcha::StartSpin(const std::shared_ptr<SpinDetail>& except) {
  const SharedList<SpinDetail>& wheels = GatchaAsset::Ins()->spins;
  if (wheels.empty()) return;
  spin = std::make_shared<korvel::Spin>(*DrawNext(wheels, except));
  RefreshSpinData();
  endTime = MidnightIn(GatchaAsset::Ins()->spinDuration);
}

}  // namespace korvel
