/*
 * Each state drives the one troop that it is bound to at construction, through Enter, Update and
 * Exit. The troop tells its states apart by address: MoveToward returns at once unless
 * currentState points to the troop's own moveState.
 */
#pragma once

namespace brontel {

class Troop;

class ITroopState {
 public:
  explicit ITroopState(Troop& troop) : troop(troop) {}
  virtual ~ITroopState() = default;

  virtual void Enter(bool forceEnter) = 0;
  virtual void Update() = 0;
  virtual void Exit() {}

 protected:
  // Goes idle when the round is over or the target is gone.
  bool GiveUpWithoutTarget();

  // Held by reference, so the troop must outlive the state.
  Troop& troop;
};

class IdleState final : public ITroopState {
 public:
  using ITroopState::ITroopState;

  void Enter(bool forceEnter) override;
  void Update() override;
};

class MoveState final : public ITroopState {
 public:
  using ITroopState::ITroopState;

  void Enter(bool forceEnter) override;
  void Update() override;
  void Exit() override;
};

class AttackState final : public ITroopState {
 public:
  using ITroopState::ITroopState;

  void Enter(bool forceEnter) override;
  void Update() override;

 private:
  void StartAttack();
  void HandleVirtualHealth();

  int frameCounter = 0;
};

}  // namespace brontel
