/*
 * Makes the hands bob until they are hidden, each starting a little after the one before, while
 * the text pops in.
 */
#include "game/screens/match/cards/ui_gameplay_tutorial.h"

#include "engine/tween/tweens.h"

namespace brontel {

void UIGameplayTutorial::ShowTutorial() const {
  for (float delay = 0; const Ref<Node>& hand : handContainers) {
    hand->SetActive(true);
    tween::AnchoredMoveY(*hand, hand->AnchoredPosition().y + moveAmount, duration)
        .SetLoops(kLoopForever, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetDelay(std::exchange(delay, delay + duration / 3));
  }
  textContainer->SetUniformScale(0);
  textContainer->SetActive(true);
  tween::Scale(*textContainer, 1, 2 * duration).SetEase(Ease::OutBack);
}

void UIGameplayTutorial::HideTutorial() const {
  for (const Ref<Node>& hand : handContainers) {
    hand->SetActive(false);
    tween::Kill(hand);
  }
  textContainer->SetActive(false);
  tween::Kill(textContainer);
}

}  // namespace brontel
