#include "backend/documents/path.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"

namespace backend {
namespace {

constexpr std::string_view kNamePrefix = "projects/brontel/databases/(default)/documents/";
constexpr size_t kMaxSteps = 20;
constexpr size_t kMaxStepLength = 256;

bool IsForbidden(unsigned char c) { return c < ' ' || c == '/'; }

}  // namespace

Path Path::Parse(std::string_view text) {
  Path path;
  if (text.empty()) return path;
  for (size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/')) {
    path.Append(text.substr(0, slash));
    text.remove_prefix(slash + 1);
  }
  path.Append(text);
  return path;
}

Path Path::OfDocumentName(std::string_view name) {
  if (!name.starts_with(kNamePrefix)) throw Refusal(fmt::format("A document's name begins with {}", kNamePrefix));
  Path path = Parse(name.substr(kNamePrefix.size()));
  if (path.steps.empty() || path.IsCollection()) throw Refusal("The name is not that of a document");
  return path;
}

Path Path::Child(std::string_view step) const {
  Path child = *this;
  child.Append(step);
  return child;
}

Path Path::Parent() const {
  Path parent = *this;
  parent.steps.pop_back();
  return parent;
}

std::string Path::Text() const { return fmt::format("{}", fmt::join(steps, "/")); }

std::string Path::Name() const { return std::string(kNamePrefix) + Text(); }

std::optional<int> Path::MatchBucket() const {
  if ((steps.size() != 3 && steps.size() != 4) || steps[2] != "list") return std::nullopt;
  // One spelling only, as the game finds a record again by printing its Elo.
  const std::optional<int> bucket = ParseInteger<int>(steps[1]);
  return bucket && std::to_string(*bucket) == steps[1] ? bucket : std::nullopt;
}

void Path::Append(std::string_view step) {
  if (step.empty() || step == "." || step == ".." || step.size() > kMaxStepLength ||
      std::ranges::any_of(step, IsForbidden)) {
    throw Refusal("The path has a malformed step");
  }
  if (steps.size() == kMaxSteps) throw Refusal("The path is too long");
  steps.emplace_back(step);
}

}  // namespace backend
