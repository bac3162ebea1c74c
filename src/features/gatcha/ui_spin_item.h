#pragma once

#include "content/catalogues/gatcha_asset.h"
#include "ui/lists/base_ui_data.h"
#include "ui/rewards/ui_reward_detail.h"

namespace korvel {

// One segment of the wheel. It wins by being turned upright.
class UISpinItem : public BaseUIData<std::shared_ptr<SpinItemConfig>> {
 public:
  const std::shared_ptr<SpinItemConfig>& Config() const { return config; }

  void SetData(const std::shared_ptr<SpinItemConfig>& data) override {
    config = data;
    reward->SetData(config->reward);
  }

  Ref<UIRewardDetail> reward;

 private:
  std::shared_ptr<SpinItemConfig> config;

  FIELDS(UISpinItem, (BaseUIData), reward)
};

using SpinResultEvent = SceneEvent<UISpinItem&>;

}  // namespace korvel
