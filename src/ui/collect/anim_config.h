#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/range.h"
#include "engine/draw/sprite.h"
#include "engine/tween/ease.h"

namespace korvel {

// How collected units scatter below this node and fly to their counter. Distances are in the canvas's units.
class AnimConfig : public Component {
 public:
  // Sends one unit for each of the amount, up to `maxUnit`.
  virtual void Collect(std::int64_t amount);
  virtual void GeneratePoints() = 0;
  virtual void FlyToTarget(Node& unit, float duration);
  // From the pool, which takes it back once it is switched off.
  Node& CreateUnit();

  // The units of the current play.
  int MaxUnit() const { return unitsInPlay; }
  bool IsPlaying() const { return count < unitsInPlay; }

  void OnFirstFrame() override;

  int maxUnit = 10;
  // Scatters to the same points every time.
  bool cachePoint = false;
  Ref<Node> target;
  bool bumpTarget = false;
  float bumpDuration = 0.2f;
  Vec2 bumpValue{0.2f, 0.2f};
  Ease bumpEase = Ease::OutBounce;

  // The look of the units: the template if there is one, else the icon.
  Sprite icon;
  Template unitTemplate;
  // At each landing, with the number landed and their share. The share passes 1 when plays overlap.
  Handler<int, float> onAnimDone;

 protected:
  // A new unit on this node, at a scale drawn from the range.
  Node& SpawnUnit(const Range& scale);

  std::vector<Vec2> points;

 private:
  void Land(Node& unit);
  void Bump() const;

  int count = 0;
  int unitsInPlay = 0;
  Vec2 targetScale{1, 1};
  Ref<Node> imageTemplate;

  FIELDS(AnimConfig, (Component), maxUnit, cachePoint, target, bumpTarget, bumpDuration, bumpValue, bumpEase)
};

// The units first drop and bounce sideways.
class AnimDropConfig : public AnimConfig {
 public:
  void Collect(std::int64_t amount) override;
  void GeneratePoints() override {}

  float dropY = 100;
  float paddingX = 50;
  float expandX = 200;
  Range scale{0.7f, 1};
  Range dropDuration{0.5f, 1};
  Range flyDuration{0.5f, 1};

  FIELDS(AnimDropConfig, (AnimConfig), dropY, paddingX, expandX, scale, dropDuration, flyDuration)
};

// The units first burst out to a ring.
class AnimExploseConfig : public AnimConfig {
 public:
  void Collect(std::int64_t amount) override;
  void GeneratePoints() override;

  float radius = 100;
  Range scale{0.5f, 0.7f};
  Range exploseDuration{0.5f, 1};
  Range flyDuration{0.3f, 0.6f};
  Ease exploseEase = Ease::OutCubic;

  FIELDS(AnimExploseConfig, (AnimConfig), radius, scale, exploseDuration, flyDuration, exploseEase)
};

}  // namespace korvel
