/*
 * Puts troops on a battlefield, lets simulated time pass and checks damage, targets and what is
 * left for the next round. A test usually places troops with Put, calls Begin, and turns those
 * that should only suffer or stand by into dummies, so that a single attack can be measured. Other
 * tests let whole sides fight through Sparring until there is a winner. The later ones deal with
 * objects that are used again or outlive their moment, such as pooled bees and arrows, deaths that
 * run past the round, and timers.
 */
#include "content/check/content_check.h"
#include "core/pool_system.h"
#include "engine/data/assets.h"
#include "engine/draw/camera.h"
#include "game/battle/attacks/area_blast.h"
#include "game/battle/attacks/attack_strategy.h"
#include "game/battle/effects/lava_pool.h"
#include "game/battle/effects/mole_handler.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/field_test.h"
#include "game/battle/projectiles/arrow.h"
#include "game/battle/projectiles/bee.h"
#include "game/battle/round/round_state_manager.h"
#include "game/battle/troops/mole.h"
#include "game/battle/troops/target_choice.h"
#include "game/battle/troops/virtual_health.h"
#include "game/model/config/game_config.h"

namespace brontel {
namespace {

using enum TroopClass;

constexpr int kBlue = kUserSide;
constexpr int kRed = kOpponentSide;

using FightTest = FieldTest;

// brontel-balance fights all pairs; here each class at each level meets one other.
class EveryClass : public FieldTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AtLevel, EveryClass, testing::Values(1, 2, 3));

// A fight that never ends would leave the winner empty, so this finds troops that cannot reach or
// hurt each other.
TEST_P(EveryClass, FightsToAnEnd) {
  const int level = GetParam();
  for (int id = 0; id < kTroopClassCount; ++id) {
    // The offset is 1, 3 and 5 at levels 1, 2 and 3, so each level brings other pairs. At level 2
    // class 0 meets class 3, and the remainder wraps the last classes round to the first.
    const auto other = static_cast<TroopClass>((id + 2 * level - 1) % kTroopClassCount);
    for (const int side : kSides)
      Holder().AddTroops(side == kBlue ? static_cast<TroopClass>(id) : other, level, side, 2);
    // The drafts are empty because the troops were added above.
    EXPECT_TRUE(sparring.Fight({}, {}).winner) << id << " against " << EnumName(other);
  }
}

// Who stands where with what health after a while of a crowded fight from that seed, a line for each troop, and how
// many have been hurt and still stand.
struct Crowd {
  // fmt writes a float with as many digits as it takes to read the same value back, so equal text
  // means equal positions and health, not just similar ones.
  std::string troops;
  int hurt = 0;
  std::array<int, 2> standing{};
};

// Plays the same crowded fight from the beginning and clears the field afterwards, so that it can
// be called several times in one test.
Crowd CrowdAfterFiveSeconds(Sparring& sparring) {
  // The seed has to come first, so that mustering the crowd and the fight itself both draw from
  // the same sequence.
  Utils::SeedMatchChance(7);
  for (const int side : kSides) Sparring::MusterCrowd(side, 60);
  sparring.Begin();
  // 300 frames at 60 a second are the five seconds.
  for (int frame = 0; frame < 300; ++frame) World::Current().Step();
  Crowd crowd;
  for (const int side : kSides) {
    for (const Troop* troop : TroopsHolder::Ins()->GetTroops(side)) {
      const Vec2 place = troop->GetNode().Position();
      crowd.troops += fmt::format("{} {}{} at {} {} with {}\n", side, EnumName(troop->troopClass), troop->inGameLevel,
                                  place.x, place.y, troop->health);
      crowd.hurt += troop->health < troop->maxHealth ? 1 : 0;
      crowd.standing[side] += troop->IsDead() ? 0 : 1;
    }
  }
  Sparring::Clear();
  return crowd;
}

TEST_F(FightTest, TheSameSeedGivesTheSameFightWhateverWasFoughtBefore) {
  const Crowd first = CrowdAfterFiveSeconds(sparring);
  // Still a crowd, and one that has fought.
  EXPECT_THAT(first.standing, testing::Each(testing::Ge(20)));
  EXPECT_GE(first.hurt, 10);
  // Repeating it in the same world is the point: state left over from an earlier fight, such as
  // the order of pooled objects, would show as a different text.
  for (int again = 0; again < 2; ++again) EXPECT_EQ(CrowdAfterFiveSeconds(sparring).troops, first.troops) << again;
}

// What runs inside a standstill may bring troops in or take them off the field before the others have chosen.
TEST_F(FightTest, ChoicesInAStandstillFollowTroopsThatJoinOrLeave) {
  using enum TargetChoice::Among;
  const Vec2 from{0, -10};
  Put(kBlue, KNIGHT, from);
  std::vector<Troop*> reds;
  // Seen from y = -10 they stand in order of distance, so reds[0] is the nearest and reds[3] the
  // furthest.
  for (const float y : {0.0f, 2.0f, 4.0f, 6.0f}) reds.push_back(&Put(kRed, KNIGHT, {0, y}));
  Begin();
  const auto nearest = [&] { return TargetChoice(kRed).Nearest(Living, from); };
  const auto furthest = [] { return TargetChoice(kRed).Furthest(Living); };

  // The standstill lasts as long as this object lives, here to the end of the test. During it
  // choices work on a copy of the troops, which has to keep up with the changes below.
  const TargetChoice::Standstill standstill;
  ASSERT_EQ(nearest(), reds[0]);
  ASSERT_EQ(furthest(), reds[3]);
  // The copy now has four places, the list three.
  Holder().RemoveTroop(kRed, *reds[3]);
  // The troop that left was the furthest, so a stale copy would still name it.
  EXPECT_EQ(furthest(), reds[2]);
  EXPECT_EQ(nearest(), reds[0]);
  Holder().RemoveTroop(kRed, *reds[0]);
  EXPECT_EQ(nearest(), reds[1]);

  // At y = -8 it is 2 away, while reds[1] is 12 away. If the copy missed the newcomer, reds[1]
  // would still be chosen.
  Troop& newcomer = Round().Spawn(kRed, KNIGHT, 1);
  newcomer.GetNode().SetPosition({0, -8});
  Holder().AddTroopAtRuntime(newcomer, kRed);
  EXPECT_EQ(nearest(), &newcomer);
  EXPECT_EQ(furthest(), reds[2]);
}

TEST_F(FightTest, TheDeadAreBackInTheNextRoundAndAnEmptyFieldGoesToTheUser) {
  EXPECT_EQ(sparring.Fight({}, {}).winner, kBlue);

  float advantage = 0;
  RoundStateManager::Ins()->OnAdvantageUpdate.Add([&](float value) { advantage = value; });
  Troop& knight = Put(kBlue, KNIGHT, {0, -10});
  Put(kRed, KNIGHT, {0, 10});
  Begin();
  knight.ReceiveDamage({.amount = knight.health / 2});
  // The advantage is the user's share of the health on the field. Half a knight against a whole
  // one is 0.5 / 1.5, a third.
  EXPECT_NEAR(advantage, 1.0 / 3, 1e-4);
  Kill(knight);
  // The plain share would now be 0, but the value announced stops at 0.2.
  EXPECT_FLOAT_EQ(advantage, 0.2f);
  const auto result = sparring.Finish();
  EXPECT_EQ(result.winner, kRed);
  EXPECT_EQ(result.survivors, 1);

  Run(1);
  // Between rounds the advantage returns to the middle.
  EXPECT_EQ(advantage, 0.5f);
  Round().StartRound();
  EXPECT_TRUE(knight.GetNode().IsActive());
  EXPECT_EQ(knight.health, knight.maxHealth);
}

TEST_F(FightTest, ShootersLeaveADoomedTargetAndReturnWhenItsKillerFalls) {
  Troop& knight = Put(kBlue, KNIGHT, {0, -8});
  Troop& cupid = Put(kBlue, CUPID, {2, -8});
  Troop& sniper = Put(kBlue, SNIPER, {4, -8});
  Troop& near = Put(kRed, KNIGHT, {0, 0});
  Troop& far = Put(kRed, KNIGHT, {0, 9});
  Begin();
  // Cupid goes for the nearest enemy and the sniper for the furthest, so the two start on
  // different targets.
  EXPECT_EQ(cupid.target, &near);
  EXPECT_EQ(sniper.target, &far);

  // The claim covers all the health of the near knight, so it counts as good as dead. Cupid moves
  // on so as not to waste a shot, while the blue knight, who fights at close range, stays with it.
  Utils::ClaimAtAttackStart(sniper, near, near.health);
  EXPECT_EQ(cupid.target, &far);
  EXPECT_EQ(knight.target, &near);
  Utils::ClaimAtAttackStart(sniper, far, far.health);
  // Now both reds are claimed. A troop still has to get a target then, so the nearest one is
  // returned.
  EXPECT_EQ(knight.FindNewTarget(), &near);

  // The claims die with the sniper. A little later the knight can be chosen again, and its virtual
  // health is back at its real health.
  Kill(sniper);
  Run(0.7);
  EXPECT_TRUE(near.targetable);
  EXPECT_EQ(near.virtualHealth, near.health);
}

TEST_F(FightTest, AttacksAreAClipAndAnIntervalApart) {
  // At a distance of 1.3 the knight is already in reach, so no walking goes into the times
  // measured.
  Troop& knight = Put(kBlue, KNIGHT, {0, -1.3f});
  Troop& dummy = Put(kRed, KNIGHT, {0, 0});
  Begin();
  MakeDummy(dummy);
  const double start = ScaledTime();
  RunUntil([&] { return DamageTo(dummy) > 0; });
  const double first = ScaledTime();
  // One and a half times the attack lies between one hit and two, so this waits for the second hit
  // without comparing floats exactly.
  RunUntil([&] { return DamageTo(dummy) > 1.5f * knight.attack; });
  // The first hit takes longer than the gap between later ones: 0.75 + 0.3 against 0.6, each plus
  // the interval. The tolerance of 0.07 is about four frames.
  EXPECT_NEAR(first - start, 0.75 + knight.attackInterval + 0.3, 0.07);
  EXPECT_NEAR(ScaledTime() - first, 0.6 + knight.attackInterval, 0.07);
  // Damage is claimed when an attack starts and dealt when it lands. After both hits the two
  // values must agree, or the target would seem doomed or healthy for no reason.
  EXPECT_FLOAT_EQ(dummy.virtualHealth, dummy.health);
}

TEST_F(FightTest, ABlastFallsOffToItsRimThrowsBackAndSparesFriends) {
  Troop& attacker = Put(kBlue, KNIGHT, {0, -9});
  Troop& ally = Put(kBlue, KNIGHT, {-2, 0});
  Troop& half = Put(kRed, KNIGHT, {2, 0});
  Troop& grazed = Put(kRed, KNIGHT, {0, 4.3f});
  Begin();
  Step();
  // The troops may have moved during the step, so the centre is taken from where this one stands
  // now, exactly 2 away.
  const Vec2 center = half.GetPosition() - Vec2(2, 0);
  AreaBlast({{"AoeRadius", 4}, {"KnockbackDistance", 10}, {"ScreenshakePower", 50}}, 0.2f)
      .Detonate(attacker, center, 20);

  // At 2 of a radius of 4 half the strength is left: 10 of the 20 damage and 5 of the knockback of
  // 10. The push is divided by the mass to give the speed.
  EXPECT_NEAR(half.maxHealth - half.health, 10, 1e-3);
  EXPECT_NEAR(half.body->velocity.x, 5 / half.body->mass, 1e-3);
  // At 4.3 this knight stands outside the radius of 4 and loses no health.
  EXPECT_EQ(grazed.health, grazed.maxHealth);
  EXPECT_LT(grazed.body->velocity.y, 0);
  EXPECT_EQ(ally.health, ally.maxHealth);

  const Node& camera = Camera::Main()->GetNode();
  Step();
  // The camera rests at the origin, so its distance from there is the strength of the shake. It
  // has to be visible but below 1, and gone after 1.5 seconds.
  EXPECT_THAT(glm::length(camera.Position()), testing::AllOf(testing::Gt(0.1f), testing::Lt(1)));
  Run(1.5);
  EXPECT_LT(glm::length(camera.Position()), 0.001f);
}

TEST_F(FightTest, AGooseRisesOnceFromLevelTwoOn) {
  // They stand far from the enemy, so that nothing but Kill hurts them in the short time of the
  // test.
  const std::array geese = {&Put(kBlue, GOOSE, {-4, -20}, 1), &Put(kBlue, GOOSE, {0, -20}, 2),
                            &Put(kBlue, GOOSE, {4, -20}, 3)};
  Put(kRed, KNIGHT, {0, 15});
  Begin();
  for (Troop* goose : geese) Kill(*goose);
  Run(0.7);
  // At level 1 the goose stays dead. The other two are back with full health.
  for (Troop* goose : geese) EXPECT_EQ(goose->health, goose->inGameLevel == 1 ? 0 : goose->maxHealth);
  for (Troop* goose : geese) Kill(*goose);
  Run(0.7);
  // This time nobody rises, so the side is wiped out and the round ends.
  EXPECT_FALSE(Round().roundOnGoing);
}

TEST_F(FightTest, SlimesSplitLevelByLevelAndATNTThrowsOffItsBombs) {
  Put(kBlue, SLIME, {0, -20}, 2);
  Put(kBlue, TNT, {6, -20}, 2);
  MakeDummy(Put(kRed, KNIGHT, {0, 15}));
  Begin();
  const auto killAll = [this] {
    // The loop runs over a copy, because a dying troop can bring new ones into the list while it
    // is being walked. The references in the copy also keep the troops alive meanwhile.
    for (const Ref<Troop>& troop : TroopList(Holder().GetTroops(kBlue))) Kill(*troop);
    Run(2);
    std::string left;
    for (const Ref<Troop>& troop : Holder().GetTroops(kBlue))
      left += fmt::format("{}{} ", EnumName(troop->troopClass), troop->inGameLevel);
    return left;
  };
  // The slime of level 2 leaves two of level 1, while the TNT of level 2 leaves two of level 0 at
  // once. In the next round of killing each slime splits again into two, and the TNTs of level 0
  // leave nothing.
  EXPECT_EQ(killAll(), "SLIME1 SLIME1 TNT0 TNT0 ");
  EXPECT_EQ(killAll(), "SLIME0 SLIME0 SLIME0 SLIME0 ");
  EXPECT_EQ(killAll(), "");
  // The field is empty, but the two troops placed at the start still belong to the side and will
  // be needed for the next round.
  EXPECT_EQ(Holder().GetExistingTroops(kBlue).size(), 2);
}

TEST_F(FightTest, AnAssassinLandsBehindTheEnemyButInsideTheWalls) {
  Troop& assassin = Put(kBlue, ASSASSIN, {-9, -20});
  // The target stands close to the far end, so a landing spot behind it could easily lie beyond
  // the wall.
  Troop& last = Put(kRed, KNIGHT, {9, 17});
  Begin();
  MakeDummy(last);
  Run(1.7);
  // The way from y = -20 to past 15 in 1.7 seconds is a leap, not a walk.
  EXPECT_GT(assassin.GetPosition().y, 15);
  // Landing behind the target is worth nothing if the assassin cannot strike from there.
  EXPECT_TRUE(RunUntil([&] { return DamageTo(last) > 0; }, 8));
}

TEST_F(FightTest, AKingclopsThatLastsIsReplacedByAStrongerOneForTheRound) {
  Troop& calm = Put(kBlue, KINGCLOPS, {0, -3}, 2);
  Troop& dummy = Put(kRed, KNIGHT, {0, 0});
  Begin();
  MakeDummy(dummy);
  // The calm one is switched off, not destroyed, since it has to come back after the round.
  ASSERT_TRUE(RunUntil([&] { return !calm.GetNode().IsActive(); }, 12));
  ASSERT_EQ(Holder().GetTroops(kBlue).size(), 1);
  Troop& enraged = *Holder().GetTroops(kBlue)[0];
  EXPECT_GT(enraged.health, calm.health);
  EXPECT_GT(enraged.attack, calm.attack);
  // The attack of the stronger one also throws its victim back.
  EXPECT_TRUE(RunUntil([&] { return dummy.knockedBack; }, 4));

  // The replacement holds for one round only, so the reset swaps the two back.
  Holder().ResetFormation();
  EXPECT_TRUE(calm.GetNode().IsActive());
  EXPECT_FALSE(enraged.GetNode().IsActive());
}

TEST_F(FightTest, AMoleCannotBeHitUntilItSurfacesAtItsTarget) {
  auto& mole = static_cast<Mole&>(Put(kBlue, MOLE, {0, -20}));
  Troop& dummy = Put(kRed, KNIGHT, {0, 15});
  Begin();
  MakeDummy(dummy);
  ASSERT_TRUE(RunUntil([&] { return mole.IsUnderground(); }, 3));
  Run(1);
  // The mole is underground by now, so a blow that would kill it has no effect, and its only enemy
  // finds nobody to attack.
  Kill(mole);
  EXPECT_TRUE(mole.IsUnderground());
  EXPECT_EQ(dummy.FindNewTarget(), nullptr);
  EXPECT_TRUE(MoleHandler::Ins()->IsSounding());

  // It surfaces where its target stands and hits it. From then on it can be chosen like any other
  // troop, and the digging sound stops.
  EXPECT_TRUE(RunUntil([&] { return DamageTo(dummy) > 0; }, 10));
  EXPECT_EQ(dummy.FindNewTarget(), &mole);
  EXPECT_FALSE(MoleHandler::Ins()->IsSounding());
  Run(3);
  // The sand it threw up has to be cleared away too.
  EXPECT_FALSE(FindInScene<Sand>());
}

// At level 2 they report to a barrier that nobody has set up.
TEST_F(FightTest, MolesAloneOnBothSidesFindEachOther) {
  // A mole underground cannot be targeted, so two of them must be able to surface without having
  // chosen a visible enemy.
  for (const int level : {2, 1}) EXPECT_TRUE(sparring.Fight(DraftOf(MOLE, 1, level), DraftOf(MOLE, 1, level)).winner);
}

// An attack that cut its surfacing short would leave it invincible for the rest of the round.
TEST_F(FightTest, AMoleThatTurnsBackAtTheEndOfItsDiveIsNotInterrupted) {
  for (const int side : kSides) Holder().AddTroops(MOLE, 1, side, 1);
  sparring.Begin();
  // These three together are the bad state: the mole is back above ground and no animation is
  // running that could still end its invincibility.
  const auto isInterrupted = [](int side) {
    const auto& mole = static_cast<const Mole&>(*Holder().GetExistingTroops(side).front());
    return mole.invincible && !mole.IsUnderground() && !mole.busyAnimation;
  };
  // RunUntil looks at the condition frame by frame, so this holds only if the state does not occur
  // in any of the frames of four seconds.
  EXPECT_FALSE(RunUntil([&] { return std::ranges::any_of(kSides, isInterrupted); }, 4));
}

TEST_F(FightTest, ADeathThatOutlastsTheRoundDoesNotTakeTheRestoredTroop) {
  Troop& waster = Put(kBlue, WASTER, {0, -20});
  Put(kRed, KNIGHT, {0, 15});
  Begin();
  Kill(waster);
  // The round is ended by hand while the waster is still dying. Its death goes on after this.
  Round().EndRound(kRed);
  Run(1);
  Holder().ResetFormation();
  // Long enough for the old death to run out. Its last step must not remove the waster, which has
  // been restored by then.
  Run(4);
  EXPECT_TRUE(waster.GetNode().IsActive());
  EXPECT_EQ(Holder().GetTroops(kBlue).size(), 1);
}

TEST_F(FightTest, InvincibilityWearsOffAndATroopTakenFromTheMatchStaysAway) {
  Troop& knight = Put(kBlue, KNIGHT, {0, -20});
  Put(kRed, KNIGHT, {0, 15});
  Begin();
  knight.ApplyInvincible(0.5f);
  // The blow comes within the half second of invincibility and is ignored. After 0.6 seconds a
  // single point of damage counts again.
  Kill(knight);
  EXPECT_FALSE(knight.IsDead());
  Run(0.6);
  knight.ReceiveDamage({.amount = 1});
  EXPECT_LT(knight.health, knight.maxHealth);

  // A troop that merely fell would be put back by the reset. This one was taken out of the match,
  // so it stays inactive.
  Holder().RemoveTroopFromMatch(kBlue, knight);
  Holder().ResetFormation();
  EXPECT_FALSE(knight.GetNode().IsActive());
  EXPECT_EQ(Holder().GetTroopsWithType(kBlue, KNIGHT, 1).size(), 1);
}

TEST_F(FightTest, ATNTGivesUpATargetThatHasVanishedWithoutDying) {
  Troop& tnt = Put(kBlue, TNT, {0, -20});
  Troop& waster = Put(kRed, WASTER, {0, 0});
  Troop& other = Put(kRed, KNIGHT, {0, 15});
  Begin();
  // The waster leaves the field without a death, so nothing tells the TNT that its target is gone.
  // It has to notice by itself within the 0.6 seconds.
  waster.SetInvincible(true);
  waster.GetNode().SetActive(false);
  ASSERT_EQ(tnt.target, &waster);
  Run(0.6);
  EXPECT_EQ(tnt.target, &other);
}

TEST_F(FightTest, ADyingBeetankTakesOnlyItsOwnBees) {
  Troop& first = Put(kBlue, BEETANK, {-3, -20});
  Troop& second = Put(kBlue, BEETANK, {3, -20});
  Troop& dummy = Put(kRed, KNIGHT, {0, 15});
  Begin();
  // As dummies they do not attack by themselves, so the damage counted at the end comes from the
  // strikes made here.
  for (Troop* troop : {&first, &second, &dummy}) MakeDummy(*troop);
  first.strategy->Strike();
  // The first tank's bees are taken back at once and wait in the pool, from which the second tank
  // will draw.
  Round().RemoveNonTrajectoryProjectiles();
  Run(0.3);
  // Enough that the pool hands out the first tank's two again.
  for (int i = 0; i < 3; ++i) second.strategy->Strike();
  // A bee that still remembered its first owner would vanish now. Three strikes with two bees each
  // have to land, which makes six hits.
  Kill(first);
  EXPECT_TRUE(RunUntil([] { return !FindInScene<Bee>(); }));
  EXPECT_NEAR(DamageTo(dummy), 6 * second.attack, 0.1);
}

TEST_F(FightTest, AReusedArrowForgetsItsOldTarget) {
  Troop& cupid = Put(kBlue, CUPID, {0, -10});
  Troop& old = Put(kRed, KNIGHT, {-5, 0});
  Troop& next = Put(kRed, KNIGHT, {5, 0});
  Begin();
  for (Troop* troop : {&cupid, &old, &next}) MakeDummy(*troop);
  for (Troop* target : {&old, &next}) {
    cupid.attackTarget = target;
    // As many arrows as the pool preloads are in the air at once, so the second round has to reuse
    // those of the first.
    for (int i = 0; i < PoolSystem::kSizePreload; ++i) cupid.strategy->Attack();
    // Tells arrows that fly at the old target to change course. In the second round none should
    // listen any more, or they would miss the next one and its damage would fall short.
    old.ChangeTrajectoryTarget(old);
    Run(1.1);
    EXPECT_NEAR(DamageTo(*target), PoolSystem::kSizePreload * cupid.attack, 0.1);
  }
}

// A reset of the match switches troops off and then destroys them: a shot still to come would outlive its shooter.
TEST_F(FightTest, ATroopTakenOffTheFieldInMidAttackLetsNoShotGo) {
  Troop& cupid = Put(kBlue, CUPID, {0, -6});
  Troop& dummy = Put(kRed, KNIGHT, {0, 0});
  Begin();
  MakeDummy(dummy);
  // The attack has begun but nothing has been let go yet, which is the moment that matters here.
  ASSERT_TRUE(RunUntil([&] { return cupid.attacking; }));
  cupid.GetNode().SetActive(false);
  Run(2);
  EXPECT_EQ(DamageTo(dummy), 0);
}

TEST_F(FightTest, APoolHurtsEnemiesOncePerIntervalHoweverOftenTheyStepIn) {
  Troop& waster = Put(kBlue, WASTER, {0, 0});
  Troop& enemy = Put(kRed, KNIGHT, {1.5f, 0});
  Begin();
  for (Troop* troop : {&waster, &enemy}) MakeDummy(*troop);
  LavaPool::Drop(waster, {{"ProjectilesStart", 0}, {"AttackMultipler", 1}, {"Duration", 2.5f}, {"AttackInterval", 1}});
  // The enemy steps in three times within 20 frames, a third of a second. If each entry hurt, the
  // sum would be too high.
  for (const float x : {1.5f, 9.0f, 1.5f, 9.0f, 1.5f}) {
    enemy.GetNode().SetPosition({x, 0});
    Step(4);
  }
  Run(4);
  // With an interval of 1 and a duration of 2.5 the pool hurts at 0, 1 and 2 seconds, three times
  // in all. Its owner stands in it the whole time and takes nothing.
  EXPECT_NEAR(DamageTo(enemy), 3 * waster.attack, 0.1);
  EXPECT_EQ(DamageTo(waster), 0);
  EXPECT_FALSE(LavaPoolHandler::Ins()->IsSounding());
}

TEST_F(FightTest, ABarrierCallsBackWhenCompleteOrAfterFiveSeconds) {
  SyncTroopDelayPhase barrier;
  int calls = 0;
  barrier.Register(2, [&] { ++calls; });
  barrier.NotifyOneCompleted();
  EXPECT_EQ(calls, 0);
  barrier.NotifyOneCompleted();
  // The five seconds pass after the barrier was completed. The timer must not call a second time.
  Run(6);
  EXPECT_EQ(calls, 1);

  // The same barrier is used again. This time nobody reports in, so the time limit makes the call,
  // and the late report must not make another.
  barrier.Register(1, [&] { ++calls; });
  Run(5.1);
  barrier.NotifyOneCompleted();
  EXPECT_EQ(calls, 2);
}

TEST_F(FightTest, AMistakeInATroopsFileIsReportedWithItsPlace) {
  // The content as it stands must have no complaint about troops, or the cases below would prove
  // little.
  EXPECT_THAT(ContentCheck::Run(), testing::Each(testing::Not(testing::HasSubstr("troops/"))));
  const std::string knight = Assets::ReadBytes("GameAssets/troops/knight.yaml");
  // Each case holds a text from the knight's file, what to put in its place and the complaint
  // expected. The renamed animation is reported through the one that is now lacking, DIE.
  const std::array<std::string, 3> cases[] = {
      {"AoeRadius", "Radius", "'Radius' means nothing here"},
      {"UPGRADE, troopLevel: 2", "UPGRADE, troopLevel: 3", "needs a level that the troop does not have"},
      {"animState: DIE", "animState: TELEPORT", "has no animConfig for DIE"},
      {"level: 2, size", "level: 1, size", "needs the template of a troop of this class, side and level"},
      {"SoundName: Hit", "SoundName: Thud", "there is no sound 'Thud'"}};
  for (const auto& [right, wrong, problem] : cases) {
    // A new world for each case, so that it holds one mistake and not those of the cases before.
    NewWorld();
    // Only the first occurrence is replaced, in a copy. The text must be in the file: if find
    // fails, replace throws.
    Assets::Override("GameAssets/troops/knight.yaml",
                     std::string(knight).replace(knight.find(right), right.size(), wrong));
    // The complaint has to name the file and a line. The expected text is part of a regular
    // expression, so special characters in it would need escaping.
    EXPECT_THAT(ContentCheck::Run(),
                testing::Contains(testing::ContainsRegex("troops/knight.yaml:[0-9]+: .*" + problem)));
  }
}

}  // namespace
}  // namespace brontel
