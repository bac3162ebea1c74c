#pragma once

#include <string>
#include <string_view>

#include "app/analytics/daily_sessions.h"
#include "facades/tracking/tracking_vendor.h"
#include "platform/http/http_message.h"

namespace korvel::tracking {

// Posts the app's opening, logins, events and closing to the maker's tracking server, as plain forms. Only the answer
// to the opening is read, and nothing is sent twice.
class KorvelVendor : public TrackingVendor {
 public:
  static std::string GetRequestUrl(std::string_view eventName);

  void Init() override;
  void OnEvent(std::shared_ptr<const TrackingEvent> event) override;
  void OnAppQuit() override;
  void OnUserLogin(const std::string& authId) override;

 private:
  Task<> OpenApp();
  void Post(std::string_view path, const TrackingContents& fields) const;
  // The fields, then those that every request carries.
  platform::HttpFields CreateParams(TrackingContents fields) const;

  std::string userId;
  DailySessions sessions;

  FIELDS(KorvelVendor, (TrackingVendor))
};

}  // namespace korvel::tracking
