/*
 * Asks the Java side for the player's consent and takes the answer as one text, whose '|' parts
 * the purpose flags from a second consent string. OnCompleted keeps the parsed answer for the
 * current world, passes the purposes on to Firebase and queues the subscribers' callbacks for the
 * main thread.
 */
#include "app/services/consent_info_updator.h"

#include "core/device/android_util.h"
#include "core/main_thread_dispatcher.h"
#include "facades/firebase_manager.h"

namespace korvel {
namespace {

using ConsentResults = ConsentInfoUpdator::ConsentResults;

constexpr const char* kAndroidClassName = "com.dedavez.ConsentInfoUpdator";
constexpr std::string_view kLevelPlayProviderId = "2878";

// The purposes of the Transparency and Consent Framework.
constexpr int kStoreOnDevice = 1;
constexpr int kCreateAdProfile = 3;
constexpr int kUseAdProfile = 4;
constexpr int kMeasureAds = 7;

const WorldLocal<std::optional<ConsentResults>> latest;

// Empty when the text has fewer parts.
std::string_view PartAt(std::string_view text, char separator, int index) {
  // For "a|b|c" and index 1, one turn leaves "b|c" and the return keeps "b". Once the separators
  // run out the text is empty and stays so.
  for (; index > 0; --index) {
    const size_t found = text.find(separator);
    text = found == std::string_view::npos ? "" : text.substr(found + 1);
  }
  return text.substr(0, text.find(separator));
}

}  // namespace

ConsentResults::ConsentResults(std::string_view answer)
    : purposeConsents(PartAt(answer, '|', 0)), addTlConsent(PartAt(answer, '|', 1)) {}

bool ConsentResults::CheckPurposeConsentsAt(int purposeId) const {
  // Purposes count from 1 and characters from 0: in "1011" purpose 2 is the '0' at index 1. An id
  // outside the text counts as not given.
  return purposeId >= 1 && purposeId <= std::ssize(purposeConsents) && purposeConsents[purposeId - 1] == '1';
}

bool ConsentResults::LevelPlayConsent() const {
  const std::string_view version = PartAt(addTlConsent, '~', 0);
  // Dots go round both the list and the id, so that only a whole entry matches: ".2878." is found
  // in ".1.2878.5." but not in ".12878.5.".
  const std::string providers = fmt::format(".{}.", PartAt(addTlConsent, '~', 1));
  return (version == "1" || version == "2") &&
         providers.find(fmt::format(".{}.", kLevelPlayProviderId)) != std::string::npos;
}

const std::optional<ConsentResults>& ConsentInfoUpdator::PurposeConsentsResult() { return *latest; }

void ConsentInfoUpdator::OnFirstFrame() {
  SingletonComponent::OnFirstFrame();
  GetNode().name = "ConsentInfoUpdator";  // The device addresses its answer so.
}

void ConsentInfoUpdator::UpdateConsentInfo() {
  AndroidUtil::CallJavaStaticMethod(kAndroidClassName, "UpdateConsentInfo");
}

void ConsentInfoUpdator::OnCompleted(const std::string& answer) {
  // Replaces any earlier answer, and is stored before the subscribers are told, so that they can
  // read it through PurposeConsentsResult.
  const ConsentResults& results = latest->emplace(answer);
  if (results.HavePurposeConsents()) {
    const auto given = [&](int purposeId) { return results.CheckPurposeConsentsAt(purposeId); };
    const bool storage = given(kStoreOnDevice);
    // Measurement counts only together with storage, and the last argument needs both profile
    // purposes: "1010001" gives storage and measurement, but not the last, for want of purpose 4.
    FirebaseManager::UpdateConsentStatus(storage, storage, storage && given(kMeasureAds),
                                         given(kCreateAdProfile) && given(kUseAdProfile));
  }
  // A copy: whoever subscribes from now on waits for the next answer.
  MainThreadDispatcher::Enqueue(*OnUpdateCompleted);
}

}  // namespace korvel
