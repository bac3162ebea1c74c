/*
 * Builds a store link from a package id and gives it to the desktop object to open; the review
 * entry takes the same path with this app's own id.
 */
#include "core/device/application_ext.h"

#include <fmt/format.h>

#include "platform/device/app_info.h"
#include "platform/device/desktop.h"

namespace korvel::ApplicationExt {

void OpenStore(std::string_view identifier) {
  constexpr std::string_view kAppStoreUrl = "market://details?id={0}";
  if (identifier.empty()) identifier = platform::AppInfo::kPackageId;
  platform::Desktop::Ins().OpenUrl(fmt::format(kAppStoreUrl, identifier));
}

void OpenStoreReview() { OpenStore(); }

}  // namespace korvel::ApplicationExt
