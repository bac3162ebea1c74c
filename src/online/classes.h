#pragma once

namespace korvel {

void RegisterOnlineClasses();

}  // namespace korvel
