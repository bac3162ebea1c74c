#pragma once

#include <string>

namespace korvel {

// Whether a receipt holds what is needed to tell the state of a subscription. It is not verified.
bool CanCreateSubscriptionManager(const std::string& receipt);

}  // namespace korvel
