#include "platform/cloud/cloud_services.h"

#include "engine/async/waits.h"
#include "engine/world_local.h"
#include "platform/cloud/documents/write_queue.h"
#include "platform/crypto.h"

namespace platform {

CloudServices& CloudServices::Ins() { return engine::Local<CloudServices>(); }

engine::Task<DependencyStatus> CloudServices::CheckDependencies() const {
  co_await engine::NextFrame();
  if (checkError) std::rethrow_exception(checkError);
  if (status == DependencyStatus::Available) WriteQueue::Ins().Flush();
  co_return status;
}

engine::Task<std::string> CloudServices::InstallationToken() {
  constexpr size_t kTokenLength = 32;
  co_await engine::NextFrame();
  if (installationToken.empty()) installationToken = SecureRandomId(kTokenLength);
  co_return installationToken;
}

}  // namespace platform
