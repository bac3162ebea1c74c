#pragma once

#include <string>
#include <vector>

#include "app/boot/scene_loader.h"
#include "facades/boot_step.h"
#include "platform/http/http_message.h"

namespace korvel {

// Runs the boot steps at and below its node, one after another, and then opens the next scene. A step that is cancelled
// runs again when the connection returns or, if that was never lost, after a pause. When a request of the step got no
// answer, each try logs where it went and why, and the status names the host and the reason until a step is done.
class BootLoader : public Component {
 public:
  static constexpr float kRetrySeconds = 3;

  // Absent before the loader's first frame.
  static Ref<BootLoader> Ins();

  void StartBoot();
  // Taken, once, in place of the next step in the list.
  Ref<BootStep> ForceNextStep() const { return forceNextStep; }
  void SetForceNextStep(Ref<BootStep> step) { forceNextStep = std::move(step); }

  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

  SceneEvent<> startBootEvent;
  SceneEvent<> endBootEvent;

 private:
  Routine BeginAfterDelay();
  void UpdateBootStep();
  Ref<BootStep> StepAfter(const Ref<BootStep>& step);
  Routine PerformNextFrame();
  void PerformBootStep();
  void FinishRun();
  void BootCompleted();

  void OnStepCompleted();
  void OnStepCancelled();
  Routine RetryWhileOnline();
  void OnNoConnection();
  void OnHaveConnection();
  void OnSceneLoaded();
  void OnFailed(const std::string& address, const platform::HttpResult& result);
  void ReportFailedTry();
  void ReportServerError(const std::string& step);

  void SendStatus(const std::string& status) const;
  void LogStep(std::string_view text) const;

  // Also whenever it is enabled again.
  bool bootOnStart = false;
  // In scaled seconds.
  float bootDelay = 0.5f;
  std::string bootStatusEvent = "bootStatus";
  std::string progressEvent = "progressUpdate";
  std::string bootCompletedEvent = "GoToMain";
  // Shown while a cancelled step waits.
  std::string waitingStatus;
  bool logStep = false;
  Ref<SceneLoader> sceneLoader;

  std::vector<Ref<BootStep>> bootSteps;
  Ref<BootStep> currentBootStep;
  Ref<BootStep> forceNextStep;
  Routine retryTimer;
  // The last request of this try that the server did not serve, and what the status says since a try failed so.
  std::string unansweredAddress;
  platform::HttpResult unanswered;
  std::string failureStatus;
  bool stepCancel = false;
  bool initialized = false;
  bool firstBoot = true;
  int maxStep = 0;
  int stepCount = 0;

  FIELDS(BootLoader, (Component), bootOnStart, bootDelay, bootStatusEvent, progressEvent, bootCompletedEvent,
         waitingStatus, logStep, sceneLoader, startBootEvent, endBootEvent)
};

}  // namespace korvel
