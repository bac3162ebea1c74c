#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

class b2Body;
class b2World;

namespace engine {

class Body;

// One bit for each value of Node::layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask();
constexpr LayerMask MaskOf(int layer) { return LayerMask(1) << layer; }

// The enabled colliders of a world, moved at every fixed step. All layers collide with each other.
class Physics : public Object {
 public:
  static constexpr int kVelocityIterations = 6;
  static constexpr int kPositionIterations = 2;

  Physics();
  ~Physics() override;
  static Physics& Current();

  // Triggers are left out. A collider whose node has jumped since the last step is found only after the next one.
  std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers) const;

  // What the solver's own clock says its steps have taken, in all.
  double SolverMilliseconds() const { return solverMilliseconds; }
  // The pairs of colliders whose bounds overlap, touching or not.
  int PairCount() const;

 private:
  friend class Collider;
  class TriggerLog;

  struct Entry {
    Collider* collider;
    Ref<Body> body;
    b2Body* solid;
    Collider::Shape shape;  // As the solver has it.
    float mass = 0;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  b2Body* CreateSolid(Collider& collider, bool moves, const Collider::Shape& shape);
  void Restart();
  void Step();
  static void ReadFromScene(Entry& entry);
  static void WriteToScene(Entry& entry);

  std::unique_ptr<TriggerLog> triggers;
  std::unique_ptr<b2World> solver;
  std::vector<Entry> entries;
  int moving = 0;
  double solverMilliseconds = 0;
};

}  // namespace engine
