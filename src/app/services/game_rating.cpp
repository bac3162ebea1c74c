/*
 * Runs the platform's review flow, and opens the store page only when both of its steps report
 * success.
 */
#include "app/services/game_rating.h"

#include "core/device/application_ext.h"
#include "platform/device/app_review.h"

namespace korvel {

Routine GameRating::Review() {
  platform::AppReview& review = platform::AppReview::Ins();
  if (!co_await review.RequestFlow()) co_return;
  if (co_await review.LaunchFlow()) ApplicationExt::OpenStoreReview();
}

}  // namespace korvel
