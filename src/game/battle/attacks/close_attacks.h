#pragma once

#include "game/battle/attacks/area_blast.h"
#include "game/battle/attacks/attack_strategy.h"

// The attacks that a troop makes where it stands.
namespace brontel {

class MeleeAttack final : public IAttackStrategy {
 public:
  using IAttackStrategy::IAttackStrategy;

  void Attack() override;
};

// A blast around the troop.
class AoeAttack final : public IAttackStrategy {
 public:
  AoeAttack(Troop& troop, const NamedValues& attributes);

  void Attack() override;

 private:
  AreaBlast blast;
};

// A blast in which the troop dies.
class ExplodeAttack final : public IAttackStrategy {
 public:
  ExplodeAttack(Troop& troop, const NamedValues& attributes);

  void Attack() override;

 private:
  AreaBlast blast;
  bool onDeathAttack;
};

// Leaves a pool that hurts the enemies in it.
class SpawnAttack final : public IAttackStrategy {
 public:
  SpawnAttack(Troop& troop, const NamedValues& attributes) : IAttackStrategy(troop), attributes(attributes) {}

  void Attack() override;

 private:
  const NamedValues& attributes;
};

// Stands rooted for a moment, then stops being a target and makes another attack.
class DelayedAttack final : public IAttackStrategy {
 public:
  DelayedAttack(Troop& troop, std::unique_ptr<IAttackStrategy> strategy, float delayValue)
      : IAttackStrategy(troop), strategy(std::move(strategy)), delayValue(delayValue) {}

  void Attack() override;
  void Strike() override;
  bool IsDelayed() const override { return true; }

 private:
  Routine WaitThenAttack(Troop& host);

  std::unique_ptr<IAttackStrategy> strategy;
  float delayValue;
};

}  // namespace brontel
