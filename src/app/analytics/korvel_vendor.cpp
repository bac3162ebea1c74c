/*
 * Reports to the tracking server, with each request carrying the game's id and the user's. Init
 * restores the stored user id, starts the session count and posts the opening, whose answer may
 * replace that id. Later calls go through Post, which builds the form with CreateParams and does
 * not wait for the answer. Ad and purchase events are translated to the server's own names, and
 * other events are posted under their own.
 */
#include "app/analytics/korvel_vendor.h"

#include <map>

#include "content/config/global_config.h"
#include "engine/data/preferences.h"
#include "facades/tracking/tracking_constants.h"
#include "online/http/rest_api.h"
#include "platform/device/app_info.h"

namespace korvel::tracking {
namespace {

using namespace TrackingConstants;

constexpr std::string_view kUserIdPreference = "trackingUserId";

// The server's reports count a shown banner as "native", and know "intersial" by that spelling.
const std::map<std::string_view, std::string> kAdTypes{{kNative, "native"},          {kNativeNoFill, "native"},
                                                       {kBanner, "native"},          {kBannerNoFill, "banner"},
                                                       {kInterstitial, "intersial"}, {kInterstitialNoFill, "intersial"},
                                                       {kRewardAds, "reward"},       {kRewardAdsNoFill, "reward"}};
// Purchase events with other names are not translated, and OnEvent posts them like ordinary
// events.
const std::map<std::string_view, std::string> kIapStatuses{{kIAPStart, "processing"}, {kIAPSuccess, "purchased"}};

struct OpenAddReturn {
  std::string message;
  std::optional<std::string> userID;

  FIELDS(OpenAddReturn, (), message, userID)
};

void StoreUserId(const std::string& id) {
  Preferences::SetText(kUserIdPreference, id);
  Preferences::Save();
}

// Post drops the task it gets back, so an HTTP failure has to end here. Other exceptions are not
// caught.
Task<> IgnoreFailure(Task<std::string> request) {
  try {
    co_await request;
  } catch (const HttpError&) {
    co_return;
  }
}

}  // namespace

std::string KorvelVendor::GetRequestUrl(std::string_view eventName) {
  return fmt::format("{}/tracking/{}", GlobalConfig::Ins()->trackingServer, eventName);
}

void KorvelVendor::Init() {
  // Read before the opening is posted, because CreateParams puts it into that form. "0" stands for
  // a user without a stored id, until the server's answer or a login gives one.
  userId = Preferences::GetText(kUserIdPreference, "0");
  sessions.Begin();
  OpenApp();
}

Task<> KorvelVendor::OpenApp() {
  try {
    const WebForm form = CreateParams({{"appVersion", std::string(platform::AppInfo::kVersion)},
                                       {"osVersion", std::string(platform::AppInfo::kPlatformName)}});
    const auto answer = RestAPI::Deserialize<OpenAddReturn>(co_await RestAPI::POST(GetRequestUrl("openApp/"), form));
    if (!answer.userID) throw DataError("The tracking server's answer has no userID");
    userId = *answer.userID;
    // Quote marks are taken out before the id is stored, so later launches read it without them.
    std::erase(userId, '"');
    StoreUserId(userId);
  } catch (const std::exception& error) {
    // A failed opening is only logged; the id that Init restored stays in use.
    LogError("{}", error.what());
  }
}

void KorvelVendor::OnUserLogin(const std::string& authId) {
  if (authId.empty()) return;
  StoreUserId(authId);
  // Still under the old id, so that the server can join the two.
  Post("userLogin/", {{"authId", authId}});
  // Post has built its form by the time it returns, so this change reaches only later requests.
  userId = authId;
}

void KorvelVendor::OnEvent(std::shared_ptr<const TrackingEvent> event) {
  const std::string& name = event->Name();
  if (const auto adType = kAdTypes.find(name); adType != kAdTypes.end()) {
    // The two tables send only the fields named here. A name that ends in "no_fill" gives the
    // status "nofill", and other ad events give "show"; the rest of the event's contents is left
    // out.
    Post("adEvent", {{"adType", adType->second}, {"adStatus", name.ends_with("no_fill") ? "nofill" : "show"}});
  } else if (const auto status = kIapStatuses.find(name); status != kIapStatuses.end()) {
    TrackingContents fields{{"iapStatus", status->second}};
    if (const TrackingValue* product = event->contents.Find(std::string(kProductId))) fields["productID"] = *product;
    Post("iapEvent", fields);
  } else {
    // The event's name becomes part of the path, so it is encoded to keep characters such as "/"
    // or "?" from changing the address.
    Post(backend::PercentEncode(name), event->contents);
  }
}

// End also stores the day's figures, so they are kept even if this request fails.
void KorvelVendor::OnAppQuit() { Post("closeApp/", {{"avgSession", sessions.End()}}); }

void KorvelVendor::Post(std::string_view path, const TrackingContents& fields) const {
  IgnoreFailure(RestAPI::POST(GetRequestUrl(path), CreateParams(fields)));
}

WebForm KorvelVendor::CreateParams(TrackingContents fields) const {
  for (const auto& [name, value] : TrackingContents{{"gameId", GlobalConfig::Ins()->gameId}, {"userID", userId}}) {
    // try_emplace does not overwrite: an event's own "gameId" or "userID" wins over the common
    // one, and is logged.
    if (!fields.try_emplace(name, value).second) LogWarning("A tracking event has a \"{}\" of its own", name);
  }
  OrderedMap<std::string, DataTree> values;
  for (const auto& [name, value] : fields) {
    const bool* flag = std::get_if<bool>(&value);
    // Flags stay booleans, while numbers and strings go in as text.
    values[name] = flag ? DataTree(*flag) : DataTree(TrackingHelper::TextOf(value));
  }
  return WebRequestBuilder::BuilForm(values);
}

}  // namespace korvel::tracking
