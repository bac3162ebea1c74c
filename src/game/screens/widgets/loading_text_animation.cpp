/*
 * Rewrites the label in an endless loop that OnDisabled has to stop, checking the connection anew
 * at each step.
 */
#include "game/screens/widgets/loading_text_animation.h"

#include "core/text/string_ext.h"
#include "facades/internet_connection_watcher.h"

namespace brontel {

Routine LoadingTextAnimation::Animate() {
  // With maxDots 3 the count runs 0, 1, 2, 3, 0.
  for (int dots = 0;; dots = dots < maxDots ? dots + 1 : 0) {
    const bool offline = !offlineText.empty() && !InternetConnectionWatcher::Ins()->HaveInternet();
    loadingText->SetText(StringExt::ToLocalized(offline ? offlineText : baseText) + std::string(dots, '.'));
    co_await Seconds(delay);
  }
}

}  // namespace brontel
