#include "backend/tracking_service.h"

#include "backend/base/call.h"
#include "backend/base/database.h"
#include "backend/base/json.h"
#include "backend/cipher.h"

namespace backend {
namespace {

constexpr int kEventsKept = 100'000;
constexpr size_t kMaxEventBytes = 8192;
constexpr size_t kUserIdLength = 20;
// What a game sends until it has been given an id.
constexpr std::string_view kNoUser = "0";

}  // namespace

HttpResponse ServeTracking(Database& database, const Call& call) {
  call.RequireMethod("POST");
  std::string_view name = call.path;
  if (name.ends_with('/')) name.remove_suffix(1);
  if (name.empty()) call.RefusePath();
  if (name.size() + call.request.body.size() > kMaxEventBytes)
    throw Refusal(Status::TooLarge, "The event is too large");

  // A known id is echoed, because the game overwrites its own with whatever the answer holds.
  std::string user = call.Form().Text("userID");
  if (name == "openApp" && user == kNoUser) user = SecureRandomId(kUserIdLength);
  database.Write([&] {
    database.Run("INSERT INTO tracked_events VALUES (NULL, ?, ?, ?, ?)", call.now, name, user, call.request.body);
    database.Run("DELETE FROM tracked_events WHERE arrival <= last_insert_rowid() - ?", kEventsKept);
  });
  return JsonResponse({{"message", "ok"}, {"userID", user}});
}

}  // namespace backend
