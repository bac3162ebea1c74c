/*
 * Turns the web layer's callback-style answer to one fixed profile query into a task. Initialize
 * makes the receiving node once, and GetMyProfile leaves a callback in graphCallbacks whose answer
 * goes through ReadProfile and ends the task.
 */
#include "monetisation/web/fb_instant_plugin.h"

#include "core/serialize_helper.h"
#include "monetisation/web/fb_instant_object.h"

namespace korvel::fbig::FBInstantPlugin {
namespace {

constexpr const char* kProfileQuery = "/me?fields=id,name,picture.width(128).height(128)";

const WorldLocal<Ref<FBInstantObject>> fBInstantObject;

std::optional<FBIGProfileData> ReadProfile(const OptionalText& result, const OptionalText& error) {
  if (error) {
    LogError("{}", *error);
    return std::nullopt;
  }
  LogInfo("{}", *result);
  std::optional<FBIGProfileData> profile;
  // The assignment comes only after Deserialize has returned, so an answer that can't be parsed
  // leaves profile empty.
  Guarded("The Graph profile", [&] { profile = SerializeHelper::Deserialize<FBIGProfileData>(*result); });
  return profile;
}

}  // namespace

void Initialize() {
  if (*fBInstantObject) return;
  Node& node = Node::Create("FBInstantObject");
  *fBInstantObject = node.AddComponent<FBInstantObject>();
  node.KeepAcrossScenes();
}

Task<std::optional<FBIGProfileData>> GetMyProfile() {
  // The callback captures this by copy, because it outlives the call that registers it.
  const TaskSource<std::optional<FBIGProfileData>> source;
  (*graphCallbacks)[kProfileQuery] = [source](const OptionalText& result, const OptionalText& error) {
    source.SetResult(ReadProfile(result, error));
  };
  return source.GetTask();
}

}  // namespace korvel::fbig::FBInstantPlugin
