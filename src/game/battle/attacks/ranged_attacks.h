#pragma once

#include <vector>

#include "game/battle/attacks/attack_strategy.h"

namespace brontel {

// One projectile on an arc.
class TrajectoryAttack : public IAttackStrategy {
 public:
  TrajectoryAttack(Troop& troop, const NamedValues& attributes);

  void Attack() override;

 protected:
  void Shoot(Troop* target) const;

 private:
  const Template& projectileTemplate;
};

// A burst of them, for as long as the target is there.
class RapidTrajectoryAttack final : public TrajectoryAttack {
 public:
  RapidTrajectoryAttack(Troop& troop, const NamedValues& attributes);

  void Attack() override;
  int GetAttackCount() const override { return attackCount; }

 private:
  Routine Burst(Troop& host, Ref<Troop> target);

  int attackCount;
  float attackInterval;
};

// Two projectiles that find their own targets.
class NonTrajectoryAttack : public IAttackStrategy {
 public:
  NonTrajectoryAttack(Troop& troop, const NamedValues& attributes);

  void Attack() override { Strike(); }
  void Strike() override;

 private:
  const Template& projectileTemplate;
};

// Plays the attack's clip again after each of its intervals, and each clip lets out a pair.
class ContinuousNonTrajectoryAttack final : public NonTrajectoryAttack {
 public:
  ContinuousNonTrajectoryAttack(Troop& troop, const NamedValues& attributes);

  void Attack() override;

 private:
  Routine Volley(Troop& host);

  std::vector<float> attackIntervals;
};

// A beam that hits at once.
class LaserAttack final : public IAttackStrategy {
 public:
  LaserAttack(Troop& troop, const NamedValues& attributes);

  void Attack() override;

 private:
  void ShowBeam(Vec2 start, Vec2 end) const;

  const Template& projectileTemplate;
  const Template& sparkTemplate;
};

}  // namespace brontel
