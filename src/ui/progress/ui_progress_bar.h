#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"

namespace korvel {

// A filled image with a percentage.
class UIProgressBar : public Component {
 public:
  // The text is not clamped: 1.5 shows as 150%.
  void SetPercent(float value);
  // From the value before, in scaled time. This form ignores `inverse`.
  void SetPercent(float value, float duration, float delay = 0, std::function<void()> onComplete = nullptr);
  void SetText(std::string text);

  Ref<Image> image;
  Ref<Label> progressText;
  float percent = 0.5f;
  bool inverse = false;

 private:
  void Show(float fill, float number);

  int latestRun = 0;

  FIELDS(UIProgressBar, (Component), image, progressText, percent, inverse)
};

// "3 / 10" over a bar; both are optional.
class UIProgress : public Component {
 public:
  // With nothing required the bar is full.
  void SetProgress(std::int64_t progress, std::int64_t required, float duration = 0);
  void SetText(std::string text);

  Ref<Label> progressText;
  Ref<UIProgressBar> progressBar;

  FIELDS(UIProgress, (Component), progressText, progressBar)
};

}  // namespace korvel
