/*
 * Registers the boot, tracking and service classes under text names, next to the screens' own
 * registration. StartGame calls this before it makes the world and loads the boot scene, so the
 * names are in place by the time anything there looks one up. A class can also expose a method by
 * name, and a function can be registered by itself.
 */
#include "app/classes.h"

#include "app/analytics/firebase_tracking_vendor.h"
#include "app/analytics/korvel_vendor.h"
#include "app/analytics/passive_vendors.h"
#include "app/boot/boot_loader.h"
#include "app/boot/boot_progress_node.h"
#include "app/boot/boot_status_node.h"
#include "app/boot/persistent_node.h"
#include "app/boot/steps/authenticate_user.h"
#include "app/boot/steps/sync_remote_data.h"
#include "app/boot/steps/system_boot.h"
#include "app/boot/steps/update_post_login.h"
#include "app/boot/steps/update_user_login.h"
#include "app/services/consent_info_updator.h"
#include "app/services/game_rating.h"
#include "app/services/game_updator.h"
#include "app/services/push_notification.h"
#include "game/screens/classes.h"

namespace korvel {
namespace {

void RegisterBoot() {
  // Operation gives the method a text name on its class, so that it can be called without a C++
  // reference to it.
  RegisterClass<BootLoader>("BootLoader").Operation("StartBoot", &BootLoader::StartBoot);
  RegisterClass<BootProgressNode>("BootProgressNode");
  RegisterClass<BootStatusNode>("BootStatusNode");
  RegisterClass<PersistentNode>("PersistentNode");
  // The header of SceneLoader is not among the includes above; it comes in through one of them.
  RegisterClass<SceneLoader>("SceneLoader");
  RegisterClass<SystemBoot>("SystemBoot");
  RegisterClass<AuthenticateUser>("AuthenticateUser");
  RegisterClass<SyncRemoteData>("SyncRemoteData");
  RegisterClass<UpdateUserLogin>("UpdateUserLogin");
  RegisterClass<UpdatePostLogin>("UpdatePostLogin");
}

void RegisterVendors() {
  using namespace tracking;
  RegisterClass<AdjustTrackingVendor>("AdjustTrackingVendor");
  RegisterClass<AppFlyerTrackingVendor>("AppFlyerTrackingVendor");
  RegisterClass<FBTrackingVendor>("FBTrackingVendor");
  RegisterClass<FirebaseTrackingVendor>("FirebaseTrackingVendor");
  RegisterClass<GATrackingVendor>("GATrackingVendor");
  RegisterClass<KorvelVendor>("KorvelVendor");
  RegisterClass<LionTrackingVendor>("LionTrackingVendor");
}

void RegisterServices() {
  // The answer to the consent request comes from the device by name, so the method that takes it
  // needs a name here too.
  RegisterClass<ConsentInfoUpdator>("ConsentInfoUpdator").Operation("OnCompleted", &ConsentInfoUpdator::OnCompleted);
  RegisterClass<GameRating>("GameRating");
  // The class name is part of the text, since a function is registered by itself and not on a
  // class.
  RegisterFunction("GameRating.Show", &GameRating::Show);
  RegisterClass<GameUpdator>("GameUpdator");
  RegisterClass<PushNotification>("PushNotification");
}

}  // namespace

void RegisterAppClasses() {
  brontel::RegisterScreensClasses();
  RegisterBoot();
  RegisterVendors();
  RegisterServices();
}

}  // namespace korvel
