#include "core/classes.h"

#include "core/main_thread_dispatcher.h"
#include "core/pool_system.h"
#include "core/tick_interval.h"
#include "engine/classes.h"

namespace korvel {

void RegisterCoreClasses() {
  RegisterEngineClasses();
  RegisterClass<MainThreadDispatcher>("MainThreadDispatcher");
  RegisterClass<PoolSystem>("PoolSystem");
  RegisterClass<TickInterval>("TickInterval");
}

}  // namespace korvel
