#include "game/battle/abilities/split_on_death.h"

#include "core/collections/list_ext.h"
#include "core/pool_system.h"
#include "game/battle/attacks/attack_strategy.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/round/recalculate_targets_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"

namespace brontel {
namespace {

constexpr float kFirstAttackDelay = 0.05f;
constexpr float kScatterImpulse = 10;
constexpr float kScatterSeconds = 0.5f;

// Otherwise the pieces are ordinary troops of the level below.
bool HasOwnTemplates(const NamedValues& attributes) { return attributes.GetFloat("ProjectilesStart") >= 0; }

}  // namespace

void SplitOnDeath::OnDeath() {
  const NamedValues& attributes = Attributes(troop.inGameLevel);
  const int count = static_cast<int>(attributes.GetFloat("SplitCount"));
  const float share = HasOwnTemplates(attributes) ? attributes.GetFloat("StatsMultipler") : 1;
  TroopsHolder& holder = *TroopsHolder::Ins();
  for (int i = 0; i < count; ++i) {
    Troop& piece = RequirePiece(attributes);
    // Whole and in its place before anybody picks it as a target, or it picks one.
    piece.Activate(false);
    piece.virtualHealth = piece.mHealth = piece.health *= share;
    piece.attack *= share;
    piece.GetNode().SetPosition(troop.tagAlongs.empty() ? troop.GetPosition() : troop.tagAlongs.at(i)->Position());
    piece.ShowShadow();
    holder.AddTroopAtRuntime(piece, troop.sideId);
    piece.StartBattle(false, -kFirstAttackDelay);
    Release(piece, i, count);
    holder.IncreaseHealth(troop.sideId, piece.health);
  }
  RecalculateTargetsManager::Ins()->Init(OtherSide(troop.sideId), false);
}

// The army's fallen of that level serve first.
Troop& SplitOnDeath::RequirePiece(const NamedValues& attributes) const {
  const int level = troop.inGameLevel - 1;
  const TroopList& army = TroopsHolder::Ins()->GetTroopsWithType(troop.sideId, troop.troopClass, level);
  const Ref<Troop> fallen = ListExt::Find(army, [](Troop* other) { return !other->GetNode().IsActiveInScene(); });
  if (fallen && troop.troopClass != TroopClass::TNT) {
    fallen->GetNode().SetActive(true);
    return *fallen;
  }
  return *PoolSystem::RequireObject<Troop>(
      HasOwnTemplates(attributes) ? Utils::ProjectileTemplateOf(troop, attributes)
                                  : troop.troopData->upgradeConfig.at(level - 1).templates.at(troop.sideId));
}

// What the troop carried just steps off; other pieces fly apart, each within its own sector.
void SplitOnDeath::Release(Troop& piece, int index, int count) const {
  if (!troop.tagAlongs.empty()) return troop.tagAlongs[index]->SetActive(false);
  const float sector = 360 / static_cast<float>(count);
  const float angle = static_cast<float>(index) * sector + Utils::MatchChance().Float(-sector / 2, sector / 2);
  piece.KnockedBack(kScatterSeconds);
  piece.body->AddImpulse(Rotated({kScatterImpulse, 0}, angle));
}

}  // namespace brontel
