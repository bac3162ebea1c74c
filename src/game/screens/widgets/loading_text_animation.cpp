#include "game/screens/widgets/loading_text_animation.h"

#include "core/text/string_ext.h"

namespace brontel {

Routine LoadingTextAnimation::Animate() {
  for (int dots = 0;; dots = dots < maxDots ? dots + 1 : 0) {
    loadingText->SetText(StringExt::ToLocalized(baseText) + std::string(dots, '.'));
    co_await Seconds(delay);
  }
}

}  // namespace brontel
