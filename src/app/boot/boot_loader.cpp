#include "app/boot/boot_loader.h"

#include <algorithm>
#include <utility>

#include "app/boot/boot_messages.h"
#include "app/boot/launch_profile.h"
#include "content/config/global_config.h"
#include "facades/internet_connection_watcher.h"
#include "facades/tracking/tracking_manager.h"
#include "ui/progress/quest_progress_drawer.h"

namespace korvel {
namespace {

const WorldLocal<Ref<BootLoader>> instance;

}  // namespace

Ref<BootLoader> BootLoader::Ins() { return *instance; }

void BootLoader::OnAttached() {
  if (GlobalConfig::Ins()->resolutionScaling) ScaleResolution();
}

void BootLoader::OnEnabled() {
  InternetConnectionWatcher::OnNoConnection->Add(this, &BootLoader::OnNoConnection);
  InternetConnectionWatcher::OnHaveConnection->Add(this, &BootLoader::OnHaveConnection);
  if (bootOnStart && initialized) StartBoot();
}

void BootLoader::OnDisabled() {
  InternetConnectionWatcher::OnNoConnection->RemoveAllOf(this);
  InternetConnectionWatcher::OnHaveConnection->RemoveAllOf(this);
}

void BootLoader::OnFirstFrame() {
  *instance = this;
  ApplyLaunchProfile();
  initialized = true;
  bootSteps = GetNode().GetAllInChildren<BootStep>();
  for (int order = 1; BootStep * step : bootSteps) step->SetStepOrder(order++);
  if (bootOnStart) StartBoot();
}

void BootLoader::StartBoot() {
  maxStep = static_cast<int>(bootSteps.size());
  stepCount = 0;
  startBootEvent();
  BeginAfterDelay();
}

Routine BootLoader::BeginAfterDelay() {
  co_await Seconds(bootDelay);
  UpdateBootStep();
  PerformBootStep();
}

void BootLoader::UpdateBootStep() {
  ++stepCount;
  stepCancel = false;
  const Ref<BootStep> previous = currentBootStep;
  currentBootStep = previous && forceNextStep ? std::exchange(forceNextStep, nullptr) : StepAfter(previous);
  if (previous && previous->CalledOnlyOnce()) std::erase(bootSteps, previous.Get());
  if (currentBootStep)
    currentBootStep->onStatusUpdate = {this, [this](const std::string& status) { SendStatus(status); }};
}

// No step, or one that is not in the list, is followed by the first.
Ref<BootStep> BootLoader::StepAfter(const Ref<BootStep>& step) {
  const auto found = std::ranges::find(bootSteps, step.Get(), &Ref<BootStep>::Get);
  const auto next = found == bootSteps.end() ? bootSteps.begin() : std::next(found);
  return next == bootSteps.end() ? nullptr : *next;
}

Routine BootLoader::PerformNextFrame() {
  co_await NextFrame();
  PerformBootStep();
}

void BootLoader::PerformBootStep() {
  if (!currentBootStep) return FinishRun();
  LogStep(fmt::format("Boot - Step [{}]", currentBootStep->ToString()));
  SendStatus(currentBootStep->Status());
  ProgressMessage::SendEvent(progressEvent, static_cast<float>(stepCount) / static_cast<float>(maxStep), "");
  TrackingManager::OnBootStep(currentBootStep->StepOrder());
  currentBootStep->StepIn({this, &BootLoader::OnStepCompleted}, {this, &BootLoader::OnStepCancelled});
}

void BootLoader::FinishRun() {
  if (sceneLoader) LogStep("Boot - Completed");
  if (!sceneLoader || !firstBoot) return BootCompleted();
  Scene::Current().onLoaded.Add(this, &BootLoader::OnSceneLoaded);
  sceneLoader->LoadSceneAsync();
}

void BootLoader::OnSceneLoaded() {
  Scene::Current().onLoaded.RemoveAllOf(this);
  BootCompleted();
}

void BootLoader::BootCompleted() {
  firstBoot = false;
  endBootEvent();
  TrackingManager::OnBootCompleted();
  QuestProgressDrawer::Open();
  if (!bootCompletedEvent.empty()) GameEvents::Send(bootCompletedEvent);
}

void BootLoader::OnStepCompleted() {
  UpdateBootStep();
  PerformNextFrame();
}

void BootLoader::OnStepCancelled() {
  stepCancel = true;
  SendStatus(waitingStatus);
  retryTimer.Stop();
  retryTimer = RetryWhileOnline();
}

// When only the back end is down, the watcher has no change to report.
Routine BootLoader::RetryWhileOnline() {
  const Ref<InternetConnectionWatcher> watcher = InternetConnectionWatcher::Ins();
  co_await RealSeconds(kRetrySeconds);
  if (watcher->HaveInternet()) OnHaveConnection();
}

void BootLoader::OnNoConnection() { LogInfo("BootLoader - OnNoConnection"); }

void BootLoader::OnHaveConnection() {
  if (std::exchange(stepCancel, false)) PerformNextFrame();
}

void BootLoader::SendStatus(const std::string& status) const {
  if (!status.empty()) EventMessage::SendEvent(bootStatusEvent, status);
}

void BootLoader::LogStep(std::string_view text) const {
  if (logStep && GlobalConfig::VerboseLog()) LogInfo("{}", text);
}

}  // namespace korvel
