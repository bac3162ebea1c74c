/*
 * Registers the battle's types by name and adds the troop rule to the content check.
 * RegisterBattleClasses is the entry point: it runs the model's registration first, then the four
 * groups defined above it, which are split by area. A registration ties a type to a string
 * literal, so a renamed type keeps its old registered name until the literal is changed too.
 */
#include "game/battle/classes.h"

#include "content/check/content_check.h"
#include "engine/skeleton/skeleton.h"
#include "game/battle/effects/laser_spark.h"
#include "game/battle/effects/lava_pool.h"
#include "game/battle/effects/left_over_arrow_handler.h"
#include "game/battle/effects/mole_handler.h"
#include "game/battle/field/boundary_manager.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/field/follow_parent_tranform.h"
#include "game/battle/field/formation_size_controller.h"
#include "game/battle/match/card.h"
#include "game/battle/match/card_manager.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/match_manager.h"
#include "game/battle/projectiles/arrow.h"
#include "game/battle/projectiles/bee.h"
#include "game/battle/projectiles/bomb_shell.h"
#include "game/battle/projectiles/trajectory_manager.h"
#include "game/battle/round/recalculate_targets_manager.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/round/round_state_manager.h"
#include "game/battle/round/target_manager.h"
#include "game/battle/round/troop_formation.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/mole.h"
#include "game/battle/troops/tnt.h"
#include "game/battle/troops/troop_animation_controller.h"
#include "game/battle/troops/troop_check.h"
#include "game/battle/troops/troop_kinds.h"
#include "game/model/classes.h"

namespace brontel {
namespace {

// RoundManager and TroopsHolder are reached through Ins() by the attack strategies, which have no
// entry here themselves because InitAttackStrategy builds them directly.
void RegisterMatchClasses() {
  RegisterClass<Card>("Card");
  RegisterClass<CardManager>("CardManager");
  RegisterClass<GameplayManager>("GameplayManager");
  RegisterClass<MatchManager>("MatchManager");
  RegisterClass<RecalculateTargetsManager>("RecalculateTargetsManager");
  RegisterClass<RoundManager>("RoundManager");
  RegisterClass<RoundStateManager>("RoundStateManager");
  RegisterClass<TargetManager>("TargetManager");
  RegisterClass<TroopFormation>("TroopFormation");
  RegisterClass<TroopsHolder>("TroopsHolder");
}

// Effects are in this group as well as the field itself. LavaPool comes with LavaPoolHandler and
// Sand with MoleHandler, since each of the two calls its handler through Ins() while it runs.
// LoopSound, a base of both handlers, is a plain class and has no entry.
void RegisterFieldClasses() {
  RegisterClass<BoundaryManager>("BoundaryManager");
  RegisterClass<CameraManager>("CameraManager");
  RegisterClass<FollowParentTranform>("FollowParentTranform");
  RegisterClass<FormationSizeController>("FormationSizeController");
  RegisterClass<LaserSpark>("LaserSpark");
  RegisterClass<LavaPool>("LavaPool");
  RegisterClass<LavaPoolHandler>("LavaPoolHandler");
  RegisterClass<LeftOverArrowHandler>("LeftOverArrowHandler");
  RegisterClass<MoleHandler>("MoleHandler");
  RegisterClass<Sand>("Sand");
}

void RegisterTroopClasses() {
  RegisterClass<Knight>("Knight");
  RegisterClass<Cupid>("Cupid");
  RegisterClass<Goose>("Goose");
  RegisterClass<Snail>("Snail");
  RegisterClass<Assassin>("Assassin");
  RegisterClass<Beetank>("Beetank");
  RegisterClass<Kingclops>("Kingclops");
  RegisterClass<Slime>("Slime");
  RegisterClass<Waster>("Waster");
  RegisterClass<Sniper>("Sniper");
  RegisterClass<TNT>("TNT");
  RegisterClass<Mole>("Mole");
  RegisterClass<TroopAnimationController>("TroopAnimationController");
}

// LavaPool, though derived from Projectile, is registered with the field classes instead.
void RegisterProjectileClasses() {
  RegisterClass<Arrow>("Arrow");
  RegisterClass<Bee>("Bee");
  RegisterClass<BeeSoundHandler>("BeeSoundHandler");
  RegisterClass<BombShell>("BombShell");
  RegisterClass<BombShellAnimationController>("BombShellAnimationController");
  RegisterClass<TrajectoryManager>("TrajectoryManager");
}

}  // namespace

void RegisterBattleClasses() {
  RegisterModelClasses();
  RegisterMatchClasses();
  RegisterFieldClasses();
  RegisterTroopClasses();
  RegisterProjectileClasses();
  ContentCheck::AddRule(CheckTroops);
}

}  // namespace brontel
