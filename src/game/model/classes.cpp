/*
 * Registers the model's data types, boot steps and managers under string names, along with the
 * methods that can be reached by name as operations. The monetisation classes go first, through
 * their own function, and the content rule is added before the model's own classes.
 */
#include "game/model/classes.h"

#include "game/model/boot/ads_boot_step.h"
#include "game/model/boot/load_user_data_ext.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/content_rules.h"
#include "game/model/lobby/elo_manager.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/lobby/unit_collecting_manager.h"
#include "game/model/sound/sound_manager.h"
#include "monetisation/classes.h"

namespace brontel {

void RegisterModelClasses() {
  RegisterMonetisationClasses();

  // Hands over the function itself; it is not called here.
  ContentCheck::AddRule(CheckGameContent);
  RegisterClass<GameConfig>("GameConfig");
  RegisterClass<PlayerData>("PlayerData");
  RegisterClass<CardFragment>("CardFragment");

  RegisterClass<AdsBootStep>("AdsBootStep");
  RegisterClass<LoadUserDataExt>("LoadUserDataExt");
  // Both strings are written out apart from the C++ names, so renaming the class or the method
  // leaves the registered names as they were.
  RegisterClass<CollectionManager>("CollectionManager").Operation("DeselectCard", &CollectionManager::DeselectCard);
  RegisterClass<EloManager>("EloManager");
  RegisterClass<GameManager>("GameManager")
      .Operation("NavigateTo", &GameManager::NavigateTo)
      .Operation("SetState", &GameManager::SetState);
  RegisterClass<RankingManager>("RankingManager").Operation("UpdateLastRank", &RankingManager::UpdateLastRank);
  RegisterClass<SoundManager>("SoundManager").Operation("PlayTouchSound", &SoundManager::PlayTouchSound);
  RegisterClass<UnitCollectingManager>("UnitCollectingManager")
      .Operation("TriggerDiamondCollecting", &UnitCollectingManager::TriggerDiamondCollecting);
}

}  // namespace brontel
