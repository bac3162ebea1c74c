#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

inline constexpr std::string_view kUsersCollection = "Users";
inline constexpr std::string_view kProfilesCollection = "User-Profiles";
inline constexpr std::string_view kMatchesCollection = "Actions-Battle";

// Collections and documents in turn: "Users" is a collection, "Users/ann" a document. The root has no steps.
class Path {
 public:
  // These throw a Refusal for a malformed path.
  static Path Parse(std::string_view text);
  // From "projects/brontel/databases/(default)/documents/Users/ann".
  static Path OfDocumentName(std::string_view name);
  Path Child(std::string_view step) const;

  const std::vector<std::string>& Steps() const { return steps; }
  bool IsCollection() const { return steps.size() % 2 == 1; }
  const std::string& Id() const { return steps.back(); }
  Path Parent() const;
  std::string Text() const;
  std::string Name() const;

  // For "<matches>/1250/list" and the documents in it: 1250.
  std::optional<int> MatchBucket() const;

 private:
  void Append(std::string_view step);

  std::vector<std::string> steps;
};

}  // namespace backend
