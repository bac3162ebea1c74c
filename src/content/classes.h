#pragma once

namespace korvel {

void RegisterContentClasses();

}  // namespace korvel
