#pragma once

#include <chrono>
#include <string>

#include "backend/socket_server.h"

namespace backend {

// "2026-05-04T10:11:12.345Z 127.0.0.5 POST /tracking/adEvent 200 0.412ms", and for a refusal or a failure the
// reason after it. Bytes that could break the line or fake another are written as \xNN.
std::string RequestLogLine(const ServedRequest& request, std::chrono::system_clock::time_point when);

}  // namespace backend
