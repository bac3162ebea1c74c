#pragma once

#include "economy/gatcha/lucky_boxes.h"
#include "economy/gatcha/spin.h"
#include "playerdata/records/local_data.h"

namespace korvel {

// The running lucky draw, kept on the device: wheels and sets of boxes take turns.
class UserGatcha : public BaseUserData {
 public:
  static UserGatcha& Ins() { return LocalData::Get<UserGatcha>(); }

  // Null while no such event runs.
  std::shared_ptr<korvel::Spin> Spin() const { return spin; }
  std::shared_ptr<korvel::LuckyBoxes> LuckyBoxes() const { return luckyBoxes; }
  // Until the event ends.
  float LastSeconds() const { return static_cast<float>(TotalSeconds(endTime - LocalNow())); }

  // The wheel's daily refill.
  void RefreshSpinData() const;
  // Starts a wheel if none runs, or lets one whose time is up go on.
  void CreateOrUpdateSpinData();
  void UpdateNewDayLogin();
  // Grants the prizes of the turns that the last run left unfinished, once the records hold the cloud's values.
  void UpdateLogin();

  void OnInit() override;
  void OnLoad() override;

  Event<korvel::Spin&, int> onPointRewardClaimed;

 private:
  void StartNextEvent();
  void StartSpin(const std::shared_ptr<SpinDetail>& except);

  int type = 0;  // Alternates with each event.
  std::shared_ptr<korvel::Spin> spin;
  std::shared_ptr<korvel::LuckyBoxes> luckyBoxes;
  DateTime endTime;
  // The first of the wheel's owed prizes, which no turn of this run will grant.
  std::size_t owedByLastRun = 0;

  FIELDS(UserGatcha, (BaseUserData), type, spin, luckyBoxes, endTime)
};

}  // namespace korvel
