#pragma once

namespace korvel {

void RegisterFeaturesClasses();

}  // namespace korvel
