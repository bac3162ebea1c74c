/*
 * Keeps a Box2D body for each enabled collider and carries state between it and the scene at every
 * fixed step. Step reads shapes, masses and velocities in, runs the solver, writes positions and
 * velocities back, and only then tells the trigger crossings, whose handlers may add or remove
 * entries. An entry's shape is the memory between steps, by which a change in the scene is told
 * from the solver's own motion. A collider's slot is its index in the entries, so Add and Remove
 * must keep the two in agreement.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <bit>

#include "engine/physics/body.h"
#include "engine/scene/node.h"
#include "engine/world.h"

namespace engine {
namespace {

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

bool IsCircle(const Collider::Shape& shape) { return shape.extent == Vec2(); }

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

void SetFixture(b2Body& solid, Collider& collider, const Collider::Shape& shape) {
  if (solid.GetFixtureList()) solid.DestroyFixture(solid.GetFixtureList());
  b2CircleShape circle;
  circle.m_radius = shape.radius;
  b2PolygonShape box;
  // A polygon needs some area, so a side of zero is raised to the solver's tolerance.
  box.SetAsBox(std::max(shape.extent.x, b2_linearSlop), std::max(shape.extent.y, b2_linearSlop));

  b2FixtureDef fixture;
  fixture.shape = IsCircle(shape) ? static_cast<b2Shape*>(&circle) : &box;
  fixture.friction = 0;
  fixture.isSensor = collider.isTrigger;
  // ColliderOf reads this back, so the fixture must be gone before the collider is.
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  solid.CreateFixture(&fixture);
}

std::unique_ptr<b2World> NewSolver(b2ContactListener& listener) {
  auto solver = std::make_unique<b2World>(b2Vec2_zero);
  solver->SetContactListener(&listener);
  // A sleeping body would not notice a trigger that appears around it.
  solver->SetAllowSleeping(false);
  solver->SetContinuousPhysics(false);
  return solver;
}

template <class Visit>
class EachFixture final : public b2QueryCallback {
 public:
  explicit EachFixture(Visit visit) : visit(std::move(visit)) {}

  bool ReportFixture(b2Fixture* fixture) override {
    visit(*fixture);
    return true;
  }

 private:
  Visit visit;
};

}  // namespace

// Handlers may change the scene, which the solver forbids while it steps, so crossings are told afterwards.
class Physics::TriggerLog final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { Note(*contact, true); }
  void EndContact(b2Contact* contact) override { Note(*contact, false); }

  void Tell() {
    // The list is emptied first, so that crossings caused by a handler, as when it removes a
    // collider, wait for the next step instead of growing the list in the middle of the loop.
    for (const auto& [trigger, visitor, entered] : std::exchange(crossings, {})) {
      // An earlier handler may have destroyed either collider or disabled the trigger.
      if (!trigger || !visitor || !trigger->IsActiveAndEnabled()) continue;
      (entered ? trigger->onTriggerEnter : trigger->onTriggerExit).RaiseGuarded("A trigger handler", *visitor);
    }
  }

 private:
  struct Crossing {
    Ref<Collider> trigger;
    Ref<Collider> visitor;
    bool entered;
  };

  void Note(b2Contact& contact, bool entered) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    // Two triggers that meet make two crossings, one for each.
    if (a.IsSensor()) crossings.push_back({ColliderOf(a), ColliderOf(b), entered});
    if (b.IsSensor()) crossings.push_back({ColliderOf(b), ColliderOf(a), entered});
  }

  std::vector<Crossing> crossings;
};

// The solver keeps a bare pointer to the log, so triggers is declared before solver: it is made
// first and destroyed last.
Physics::Physics() : triggers(std::make_unique<TriggerLog>()), solver(NewSolver(*triggers)) {
  World::Current().On(Phase::FixedStep).Add(this, &Physics::Step);
}

Physics::~Physics() = default;

Physics& Physics::Current() { return Local<Physics>(); }

void Physics::Add(Collider& collider) {
  const Ref<Body> body = collider.GetNode().Get<Body>();
  const Collider::Shape shape = collider.WorldShape();
  b2Body* solid = CreateSolid(collider, body, shape);
  collider.slot = static_cast<int>(entries.size());
  entries.push_back({&collider, body, solid, shape});
  if (body) ++moving;
}

void Physics::Remove(Collider& collider) {
  Entry& entry = entries.at(collider.slot);
  // The solver's type still says what Add counted, even if the Body has since gone from the node.
  const bool moved = entry.solid->GetType() == b2_dynamicBody;
  solver->DestroyBody(entry.solid);
  // The last entry fills the gap: of A, B and C, removing A gives C slot 0. If the entry is itself
  // the last, this and the swap change nothing.
  entries.back().collider->slot = collider.slot;
  std::swap(entry, entries.back());
  entries.pop_back();
  if (moved && --moving == 0) Restart();
}

b2Body* Physics::CreateSolid(Collider& collider, bool moves, const Collider::Shape& shape) {
  b2BodyDef definition;
  definition.type = moves ? b2_dynamicBody : b2_staticBody;
  definition.position = ToSolver(shape.center);
  definition.fixedRotation = true;
  b2Body* solid = solver->CreateBody(&definition);
  SetFixture(*solid, collider, shape);
  return solid;
}

// The pairs that the solver finds, and so the order in which it settles them, hang on every body that it has held.
// Once nothing moves, a new one takes over what stands still, so that a fight goes the same whatever went before it.
void Physics::Restart() {
  solver = NewSolver(*triggers);
  for (Entry& entry : entries) entry.solid = CreateSolid(*entry.collider, false, entry.shape);
}

void Physics::Step() {
  for (Entry& entry : entries) ReadFromScene(entry);
  solver->Step(kFixedStepSeconds, kVelocityIterations, kPositionIterations);
  solverMilliseconds += solver->GetProfile().step;
  for (Entry& entry : entries) WriteToScene(entry);
  triggers->Tell();
}

void Physics::ReadFromScene(Entry& entry) {
  b2Body& solid = *entry.solid;
  if (const Collider::Shape shape = entry.collider->WorldShape(); shape != entry.shape) {
    if (IsCircle(shape) && IsCircle(entry.shape)) {
      // Changing the radius in place keeps the fixture and its contacts, which a new fixture would
      // end.
      if (!SameBits(shape.radius, entry.shape.radius)) solid.GetFixtureList()->GetShape()->m_radius = shape.radius;
    } else if (shape.extent != entry.shape.extent) {
      SetFixture(solid, *entry.collider, shape);
      // Destroying the old fixture made the solver work out the mass anew, so a zero here has the
      // body's own mass set again below.
      entry.mass = 0;
    }
    solid.SetTransform(ToSolver(shape.center), 0);
    entry.shape = shape;
  }
  const Body* body = entry.body;
  if (!body) return;
  if (std::exchange(entry.mass, body->mass) != body->mass) {
    const b2MassData mass{body->mass, b2Vec2_zero, 0};
    solid.SetMassData(&mass);
  }
  solid.SetLinearDamping(body->drag);
  solid.SetLinearVelocity(ToSolver(body->velocity));
}

void Physics::WriteToScene(Entry& entry) {
  Body* body = entry.body;
  if (!body) return;
  body->velocity = FromSolver(entry.solid->GetLinearVelocity());
  const Vec2 center = FromSolver(entry.solid->GetPosition());
  Node& node = body->GetNode();
  // The entry still holds the centre from before the step, so the difference is the collider's
  // offset from its node. With the node at 10 and the centre going from 11 to 13, the node ends at
  // 13 - (11 - 10) = 12. The new centre is stored afterwards, or the next read would take this
  // motion for a jump.
  node.SetPosition(center - (entry.shape.center - node.Position()));
  entry.shape.center = center;
}

int Physics::PairCount() const { return solver->GetContactCount(); }

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) const {
  std::vector<Ref<Collider>> found;
  EachFixture query([&](b2Fixture& fixture) {
    Collider& collider = ColliderOf(fixture);
    if (collider.isTrigger || !(layers & MaskOf(collider.GetNode().layer))) return;
    // The query only sifts by bounds: for radius 1, a point at (0.9, 0.9) from the centre is
    // within the square but 1.27 away.
    if (glm::distance(collider.ClosestPoint(center), center) <= radius) found.emplace_back(collider);
  });
  solver->QueryAABB(&query, {ToSolver(center - radius), ToSolver(center + radius)});
  return found;
}

}  // namespace engine
