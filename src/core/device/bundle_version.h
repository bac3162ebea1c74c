/*
 * Reads the version code through a static Java call, made again on every request.
 */
#pragma once

#include "core/device/android_util.h"

namespace korvel::BundleVersion {

inline int GetVersionCode() {
  return AndroidUtil::CallJavaStaticMethod<int>("com.dedavez.AndroidNative", "GetVersionCode");
}
inline int Code() { return GetVersionCode(); }

}  // namespace korvel::BundleVersion
