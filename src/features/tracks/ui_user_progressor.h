#pragma once

#include "content/progress/stat_progress_asset.h"
#include "content/typed_ids.h"
#include "core/observer.h"
#include "engine/controls/progressor.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/rewards/ui_reward_detail.h"

namespace korvel {

// A level and the progress towards the next, with a line for each milestone between them and the reward that comes
// next. All its parts but `progressor` are optional.
class UIUserProgressor : public Component, public IObserver {
 public:
  void UpdateProgress();
  void UpdateAccumulatedProgress();
  static void SetRange(Progressor& bar, Range range, int value);
  void SetTargetText(const std::string& text);
  void UpdateLines();
  void UpdateReward();

  void OnFirstFrame() override;
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  UserStatId stat;
  // The level between two terms.
  Ref<Label> target;
  std::string prefix;
  std::string suffix;
  // Otherwise it is drawn once.
  bool autoUpdate = false;
  Ref<Progressor> progressor;
  // Its first child is the template of the lines. The cursor stands outside it.
  Ref<Node> lineContainer;
  Ref<Node> cursor;
  Ref<Image> targetImage;
  Ref<UIRewardDetail> rewards;
  Ref<Progressor> bufferProgressor;

 private:
  void StartLevel(bool rose);
  void ShowLevel() { SetTargetText(std::to_string(lastValue)); }
  int ShownProgress() const;
  Vec2 PointAlongBar(float fraction) const;
  std::shared_ptr<ProgressDetail> NextMilestone() const;

  std::shared_ptr<StatProgressGroupDetail> progressGroup;
  int lastValue = 0;
  bool useBuffer = false;
  int bufferStat = kNoId;

  FIELDS(UIUserProgressor, (Component), stat, target, prefix, suffix, autoUpdate, progressor, lineContainer, cursor,
         targetImage, rewards, bufferProgressor)
};

}  // namespace korvel
