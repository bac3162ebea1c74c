/*
 * Drives the boot as a chain of callbacks. UpdateBootStep picks a step and PerformBootStep runs
 * it; the step answers through OnStepCompleted, which moves on, or OnStepCancelled, which keeps it
 * as the current one for another try. When no step is left, FinishRun loads the next scene if need
 * be, and BootCompleted announces the end. OnFailed notes failed requests from the transport, and
 * the report methods turn them into log lines and status text. stepCancel is true while a
 * cancelled step waits.
 */
#include "app/boot/boot_loader.h"

#include <algorithm>
#include <utility>

#include "app/boot/boot_messages.h"
#include "app/boot/launch_profile.h"
#include "content/config/global_config.h"
#include "core/text/string_ext.h"
#include "facades/internet_connection_watcher.h"
#include "facades/tracking/tracking_manager.h"
#include "platform/http/transport.h"
#include "platform/http/url.h"
#include "ui/progress/quest_progress_drawer.h"

namespace korvel {
namespace {

// Filled by OnFirstFrame, one for each world.
const WorldLocal<Ref<BootLoader>> instance;

using platform::HttpFailure;

// A query may carry a key.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

std::string_view ReasonTerm(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::HostNotFound:
      return "TXT_BOOT_HOST_NOT_FOUND";
    case HttpFailure::Refused:
      return "TXT_BOOT_REFUSED";
    case HttpFailure::TimedOut:
      return "TXT_BOOT_TIMED_OUT";
    case HttpFailure::CertificateNotTrusted:
      return "TXT_BOOT_UNTRUSTED";
    case HttpFailure::ServerBehindProxyDown:
      return "TXT_BOOT_SERVER_BEHIND_DOWN";
    default:
      return "TXT_BOOT_NO_ANSWER";
  }
}

}  // namespace

Ref<BootLoader> BootLoader::Ins() { return *instance; }

void BootLoader::OnAttached() {
  if (GlobalConfig::Ins()->resolutionScaling) ScaleResolution();
}

void BootLoader::OnEnabled() {
  InternetConnectionWatcher::OnNoConnection->Add(this, &BootLoader::OnNoConnection);
  InternetConnectionWatcher::OnHaveConnection->Add(this, &BootLoader::OnHaveConnection);
  platform::Transport::Ins().onFailed.Add(this, &BootLoader::OnFailed);
  // Before the first frame the steps are not collected yet, so OnFirstFrame starts that run.
  // Enabling the loader again later starts one here.
  if (bootOnStart && initialized) StartBoot();
}

void BootLoader::OnDisabled() {
  InternetConnectionWatcher::OnNoConnection->RemoveAllOf(this);
  InternetConnectionWatcher::OnHaveConnection->RemoveAllOf(this);
  platform::Transport::Ins().onFailed.RemoveAllOf(this);
}

void BootLoader::OnFirstFrame() {
  *instance = this;
  // Comes before the steps are started, so that they run under the selected profile.
  ApplyLaunchProfile();
  initialized = true;
  bootSteps = GetNode().GetAllInChildren<BootStep>();
  // Numbered from 1 in list order. The number stays with the step, even when steps before it leave
  // the list, and is what the tracking gets.
  for (int order = 1; BootStep * step : bootSteps) step->SetStepOrder(order++);
  if (bootOnStart) StartBoot();
}

void BootLoader::StartBoot() {
  // Counted afresh for each run, since steps that are called only once drop out of the list.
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
  // A forced step is taken only when a step came before it, so one that is set ahead of the first
  // run waits until the first step is done. The exchange clears it, so that it is used once.
  currentBootStep = previous && forceNextStep ? std::exchange(forceNextStep, nullptr) : StepAfter(previous);
  // Done after the next step is chosen: StepAfter would no longer find the erased step, and would
  // go back to the first.
  if (previous && previous->CalledOnlyOnce()) std::erase(bootSteps, previous.Get());
  if (currentBootStep)
    currentBootStep->onStatusUpdate = {this, [this](const std::string& status) { SendStatus(status); }};
}

// No step, or one that is not in the list, is followed by the first.
Ref<BootStep> BootLoader::StepAfter(const Ref<BootStep>& step) {
  // With steps A, B and C, B gives C, and C gives null, which ends the run. An empty list gives
  // null at once.
  const auto found = std::ranges::find(bootSteps, step.Get(), &Ref<BootStep>::Get);
  const auto next = found == bootSteps.end() ? bootSteps.begin() : std::next(found);
  return next == bootSteps.end() ? nullptr : *next;
}

Routine BootLoader::PerformNextFrame() {
  // A step may complete while StepIn is still running. Waiting a frame lets that call return
  // first, so that quick steps do not nest inside one another.
  co_await NextFrame();
  PerformBootStep();
}

void BootLoader::PerformBootStep() {
  if (!currentBootStep) return FinishRun();
  LogStep(fmt::format("Boot - Step [{}]", currentBootStep->ToString()));
  // Each try starts without a failure, so that a cancel is not blamed on a request of an earlier
  // try.
  unanswered = {};
  // During a retry the reason for the last failure stays on show in place of the step's own
  // status.
  SendStatus(failureStatus.empty() ? currentBootStep->Status() : failureStatus);
  // Sent as the step begins: the second of five gives 0.4, and the last gives 1 before its work is
  // done.
  ProgressMessage::SendEvent(progressEvent, static_cast<float>(stepCount) / static_cast<float>(maxStep), "");
  TrackingManager::OnBootStep(currentBootStep->StepOrder());
  currentBootStep->StepIn({this, &BootLoader::OnStepCompleted}, {this, &BootLoader::OnStepCancelled});
}

void BootLoader::FinishRun() {
  if (sceneLoader) LogStep("Boot - Completed");
  // The scene is loaded on the first boot only. Later runs, and loaders without a sceneLoader,
  // complete at once.
  if (!sceneLoader || !firstBoot) return BootCompleted();
  Scene::Current().onLoaded.Add(this, &BootLoader::OnSceneLoaded);
  sceneLoader->LoadSceneAsync();
}

void BootLoader::OnSceneLoaded() {
  // Without this, each later scene load would complete the boot again.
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
  failureStatus.clear();
  UpdateBootStep();
  PerformNextFrame();
}

void BootLoader::OnStepCancelled() {
  stepCancel = true;
  // Comes before the status is sent, because it may set failureStatus.
  ReportFailedTry();
  SendStatus(failureStatus.empty() ? waitingStatus : failureStatus);
  // A timer left from an earlier cancel could otherwise cut this wait short.
  retryTimer.Stop();
  retryTimer = RetryWhileOnline();
}

// When only the back end is down, the watcher has no change to report.
Routine BootLoader::RetryWhileOnline() {
  const Ref<InternetConnectionWatcher> watcher = InternetConnectionWatcher::Ins();
  co_await RealSeconds(kRetrySeconds);
  // When offline, nothing happens here, and the step waits for the watcher's OnHaveConnection.
  if (watcher->HaveInternet()) OnHaveConnection();
}

void BootLoader::OnFailed(const std::string& address, const platform::HttpResult& result) {
  // Failures that come when no step is current, or while a cancelled step waits, belong to no try.
  // Within a try the last failure replaces earlier ones.
  if (!currentBootStep || stepCancel) return;
  unansweredAddress = address;
  unanswered = result;
}

// A device without a network has no host to name.
void BootLoader::ReportFailedTry() {
  const std::string step = currentBootStep ? currentBootStep->ToString() : "";
  if (unanswered.IsServerError()) return ReportServerError(step);
  // The step was cancelled with no failed request noted. failureStatus stays as it was, so a
  // reason from an earlier try remains on show.
  if (unanswered.failure == HttpFailure::None) return LogWarning("Boot - Step [{}] did not finish", step);
  LogWarning("Boot - Step [{}] failed: no answer from {}: {}", step, WithoutQuery(unansweredAddress), unanswered.error);
  if (unanswered.failure == HttpFailure::NetworkDown) return;
  failureStatus = StringExt::Format(StringExt::ToLocalized("TXT_BOOT_UNREACHABLE"), platform::HostOf(unansweredAddress),
                                    StringExt::ToLocalized(ReasonTerm(unanswered.failure)));
}

// The server answered, but with an error of its own: that it is busy or stopping (503), or that it failed.
void BootLoader::ReportServerError(const std::string& step) {
  constexpr int kUnavailable = 503;
  const bool busy = unanswered.status == kUnavailable;
  const std::string reason = unanswered.ServersReason();
  LogWarning("Boot - Step [{}] failed: {}, and the game will try again: {} answered {}{}", step,
             busy ? "the server is busy" : "the server had an error", WithoutQuery(unansweredAddress), unanswered.error,
             reason.empty() ? "" : fmt::format(" ({})", reason));
  const std::string host(platform::HostOf(unansweredAddress));
  // A 503 names only the host; another server error, such as 500, shows its number too.
  failureStatus = busy ? StringExt::Format(StringExt::ToLocalized("TXT_BOOT_SERVER_BUSY"), host)
                       : StringExt::Format(StringExt::ToLocalized("TXT_BOOT_SERVER_ERROR"), host, unanswered.status);
}

void BootLoader::OnNoConnection() { LogInfo("BootLoader - OnNoConnection"); }

void BootLoader::OnHaveConnection() {
  // Both the watcher and the retry timer arrive here. The first one clears the flag and restarts
  // the step, and the second then finds nothing to do.
  if (std::exchange(stepCancel, false)) PerformNextFrame();
}

void BootLoader::SendStatus(const std::string& status) const {
  // An empty status is not sent, so the screen keeps its last line, as it does on a cancel when
  // waitingStatus is not set.
  if (!status.empty()) EventMessage::SendEvent(bootStatusEvent, status);
}

void BootLoader::LogStep(std::string_view text) const {
  if (logStep && GlobalConfig::VerboseLog()) LogInfo("{}", text);
}

}  // namespace korvel
