#pragma once

#include <string>
#include <type_traits>

#include "platform/device/java_bridge.h"

namespace korvel::AndroidUtil {

// A list of texts among the arguments arrives as a String array. Throws for an unknown class or method, and for a
// result that is no T.
template <class T = void>
T CallJavaStaticMethod(const std::string& className, const std::string& method,
                       const platform::JavaArguments& args = {}) {
  const platform::JavaValue result = platform::JavaBridge::Ins().CallStatic(className, method, args);
  if constexpr (!std::is_void_v<T>) return std::get<T>(result);
}

}  // namespace korvel::AndroidUtil
