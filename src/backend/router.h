#pragma once

#include <cstdint>
#include <memory>

#include "backend/http.h"
#include "backend/settings.h"

namespace backend {

inline constexpr size_t kMaxBodyBytes = 1 << 20;

// The whole back end: requests in, responses out. docs/hosting.md lists what it answers.
class Router {
 public:
  // Opens the database, or makes and seeds it. Throws std::runtime_error if it cannot.
  explicit Router(Settings settings);
  ~Router();

  // Never throws, and may be called from many threads at once. A write is on disk before its answer is returned, but
  // for tracking events when Settings::groupTrackingEvents is set.
  HttpResponse Handle(const HttpRequest& request);

  // What opening the database found: the version of its tables before and after, 0 before for a new one, and how many
  // rivals it was given if it was new.
  struct Opened {
    std::int64_t foundVersion = 0;
    std::int64_t databaseVersion = 0;
    size_t rivalsSeeded = 0;
  };
  Opened Opening() const;

  // Replaces Settings::publicUrl, which a server on a port of the system's choice learns late.
  void SetPublicUrl(std::string url);

 private:
  struct Services;
  std::unique_ptr<Services> services;
};

}  // namespace backend
