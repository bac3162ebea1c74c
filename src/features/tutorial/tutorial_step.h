#pragma once

#include "content/base/base_data.h"

namespace korvel {

// One thing that a tutorial shows, and what closes it. Its id is unique across all tutorials.
struct TutorialStep : BaseData {
  using BaseData::BaseData;

  bool IsDialog() const { return !dialogTitle.empty() || !dialogContent.empty(); }

  int tutorialId = 0;
  float delayStart = 0;  // Touches are blocked meanwhile.

  // Shown as they stand, not translated.
  std::string dialogTitle;
  std::string dialogContent;
  Template customDialog;

  std::string instruction;  // A text or a term, without markup.
  Template customInstruction;
  bool showOverlay = true;

  bool showHandFocus = true;
  bool showMaskedFocus = true;
  // Not for a step that has a control to focus.
  bool autoCloseStep = false;
  float closeAfterSeconds = 0;  // real time
  int rewind = 0;               // Clicks of the focused control that the step takes.
  // An interrupted tutorial resumes here, so the step must be playable from a fresh start.
  bool saveStep = false;

  // Off: the next step waits for the action `actionTrigger`, or else for ProcessNextStep.
  bool autoNextStep = true;
  int eventTrigger = kNoId;
  int actionTrigger = kNoId;

  // The control may be enabled only after the step has started.
  bool latelyFocus = false;
  float latelyDelay = 0;

  bool skipZoomIn = false;
  bool overridePadding = false;
  Vec2 zoomPadding;
  bool overridePosOffset = false;
  Vec2 zoomPosOffset;
  bool overrideAnchorPosOffset = false;
  Vec2 zoomAnchorPosOffset;

  FIELDS(TutorialStep, (BaseData), tutorialId, delayStart, dialogTitle, dialogContent, customDialog, instruction,
         customInstruction, showOverlay, showHandFocus, showMaskedFocus, autoCloseStep, closeAfterSeconds, rewind,
         saveStep, autoNextStep, eventTrigger, actionTrigger, latelyFocus, latelyDelay, skipZoomIn, overridePadding,
         zoomPadding, overridePosOffset, zoomPosOffset, overrideAnchorPosOffset, zoomAnchorPosOffset)
};

}  // namespace korvel
