/*
 * Places bodies and colliders in a world, lets time run, and checks where they end up, what an
 * overlap query finds and what a trigger reports. The expected numbers follow from MakeBall's
 * circle, whose radius is 0.5 at scale 1.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "support/world_test.h"

namespace engine {
namespace {

class PhysicsTest : public support::WorldTest {
 protected:
  static Body& MakeBall(Vec2 position, int layer = 0) {
    Node& node = Node::Create("Ball");
    node.SetPosition(position);
    node.layer = layer;
    Body& body = node.AddComponent<Body>();
    node.AddComponent<CircleCollider>();
    return body;
  }
};

TEST_F(PhysicsTest, ABodyMovesUntilAWallStopsItAndAWrittenPositionOverridesIt) {
  Node& wall = Node::Create("Wall");
  wall.SetPosition({4, 0});
  wall.AddComponent<BoxCollider>().size = {2, 10};
  Body& ball = MakeBall({});
  ball.mass = 2;
  // Impulse 4 on mass 2 gives speed 2, so x is 2 after a second. The wall's near face is at 4 - 1
  // = 3, which stops the centre at 2.5.
  ball.AddImpulse({4, 0});

  Run(1);
  EXPECT_NEAR(ball.GetNode().Position().x, 2, 0.01);
  Run(1);
  EXPECT_NEAR(ball.GetNode().Position().x, 2.5, 0.03);
  ball.GetNode().SetPosition({-3, 1});
  Run(0.1f);
  // At its old speed the ball would be at -2.8 by now; the wall has taken that speed.
  EXPECT_NEAR(ball.GetNode().Position().x, -3, 0.01);
}

TEST_F(PhysicsTest, AHeavyBodyHoldsItsGround) {
  Body& rock = MakeBall({2, 0});
  rock.mass = 200000;
  Body& ball = MakeBall({});
  ball.velocity = {5, 0};
  Run(1);
  EXPECT_NEAR(rock.GetNode().Position().x, 2, 0.01);
  // The centres stay two radii apart, at 1 and 2, with no bounce.
  EXPECT_NEAR(ball.GetNode().Position().x, 1, 0.03);
}

TEST_F(PhysicsTest, OverlapsHeedLayersScaleAndTheColliderSwitch) {
  Node& big = MakeBall({3, 0}, 1).GetNode();
  // The radius becomes 1.5 whatever the sign of the scale, so the circle reaches in to x = 1.5,
  // inside the query's radius of 2.
  big.SetScale({-3, 3});
  // Just out of reach: its nearest point is at 2.6 - 0.5 = 2.1.
  MakeBall({0, 2.6f}, 1);
  MakeBall({-1, 0}, 2);
  MakeBall({0, -1}, 1).GetNode().Get<Collider>()->SetEnabled(false);
  Step();

  const auto found = Physics::Current().OverlapCircle({}, 2, MaskOf(1));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(&found[0]->GetNode(), &big);
  EXPECT_EQ(found[0]->ClosestPoint({}), Vec2(1.5f, 0));
  // A point inside the collider is its own closest point.
  EXPECT_EQ(found[0]->ClosestPoint({3, 1}), Vec2(3, 1));
}

TEST_F(PhysicsTest, ATriggerReportsThoseAlreadyInsideAndThoseWhoLeaveOrVanish) {
  Body& walker = MakeBall({0.6f, 0});
  Body& sitter = MakeBall({-0.6f, 0});
  Run(2);

  Node& pool = Node::Create("Pool");
  // Stays inactive until both handlers are in place, so no entry is missed. The balls lie 0.6 from
  // the centre, within the two radii, and do not move in.
  pool.SetActive(false);
  auto& trigger = pool.AddComponent<CircleCollider>();
  trigger.isTrigger = true;
  int inside = 0;
  trigger.onTriggerEnter.Add([&](Collider&) { ++inside; });
  trigger.onTriggerExit.Add([&](Collider&) { --inside; });
  pool.SetActive(true);
  Run(0.1f);
  EXPECT_EQ(inside, 2);

  walker.velocity = {4, 0};
  Run(0.5f);
  EXPECT_EQ(inside, 1);
  // Switching the node off must count as leaving, though nothing moved.
  sitter.GetNode().SetActive(false);
  Step();
  EXPECT_EQ(inside, 0);
}

}  // namespace
}  // namespace engine
