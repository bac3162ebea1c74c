#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton_component.h"

namespace korvel {

// Asks the device for the user's privacy consent, and keeps the answer for the back end and the advert networks.
class ConsentInfoUpdator : public SingletonComponent<ConsentInfoUpdator> {
 public:
  struct ConsentResults {
    // From "<purpose consents>|<additional consent>".
    explicit ConsentResults(std::string_view answer);

    bool HavePurposeConsents() const { return !purposeConsents.empty(); }
    // Purposes count from 1.
    bool CheckPurposeConsentsAt(int purposeId) const;
    bool LevelPlayConsent() const;

    // One character for each purpose; "1" is consent.
    std::string purposeConsents;
    // "<version>~<provider ids between dots>"
    std::string addTlConsent;
  };

  // After each answer, in a later frame.
  static inline const WorldLocal<Event<>> OnUpdateCompleted;
  // The latest answer.
  static const std::optional<ConsentResults>& PurposeConsentsResult();

  void UpdateConsentInfo();
  // The device's answer.
  void OnCompleted(const std::string& answer);

  void OnFirstFrame() override;

  FIELDS(ConsentInfoUpdator, (SingletonComponent))
};

}  // namespace korvel
