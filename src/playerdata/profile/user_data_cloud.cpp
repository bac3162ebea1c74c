// How UserData keeps in step with the user's document.

#include "core/math_ext.h"
#include "core/text/string_ext.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

using remotedata::FirestoreUserData;

constexpr int kProfileIdLength = 6;
constexpr std::string_view kStatsField = "Stats";
constexpr std::string_view kAttributesField = "Attributes";

// Only text travels: a marked attribute that holds any other type stays on the device.
bool IsSyncedText(const AttributeData& attribute) {
  return attribute.sync && attribute.Type() == AttributeType::String;
}

// Only keys the document lacks are queued. Those it already has are left alone, since the merges
// let the stored value win.
void QueueMissing(FirestoreUserData& document, std::string_view field, const auto& local, const auto& stored) {
  for (const auto& [key, value] : local) {
    if (!stored.contains(key)) document.AddRequest(field, key, value);
  }
}

}  // namespace

void UserData::OnLogin(bool newDay) {
  FirestoreUserData* document = LoadedRemoteData();
  // With no document loaded there is nothing to update. On a repeated login of the same day
  // nothing is queued either.
  if (!document || !newDay) return;
  document->LoginDay = loginDay;
  document->AddRequest("LoginDay", loginDay);
}

void UserData::OnStatUpdated(const StatData& stat) {
  FirestoreUserData* document = LoadedRemoteData();
  if (document && stat.sync) document->AddRequest(kStatsField, stat.id, stat.value.AsDouble());
}

void UserData::OnSafeStatUpdated(const SafeStatData& stat) {
  FirestoreUserData* document = LoadedRemoteData();
  // Both kinds of stat share one field of doubles, so the safe one is widened to match.
  if (document && stat.sync) document->AddRequest(kStatsField, stat.id, static_cast<double>(stat.value));
}

void UserData::OnAttributeUpdated(const AttributeData& attribute) {
  FirestoreUserData* document = LoadedRemoteData();
  if (document && IsSyncedText(attribute)) document->AddRequest(kAttributesField, attribute.id, attribute.AsText());
}

// The document wins over the device wherever both have a value, and the device then supplies what
// the document lacks. One absent field is enough to take the created path, which fills both from
// local values. That test must come first, as the merges dereference both fields.
void UserData::OnRemoteDataSync(FirestoreUserData& document) {
  if (!document.Stats || !document.Attributes) return OnRemoteDataCreated(document);
  // It is empty if the app ended between creating the document and its first upload.
  document.ProfileId.empty() ? DrawProfileId(document) : SetProfileId(document.ProfileId);
  loginDay = document.LoginDay;
  MergeStats(document);
  MergeAttributes(document);
}

// The new id goes to three places: this record, the document in memory and the upload queue. With
// the document's copy filled, a later sync finds it and keeps the same id.
void UserData::DrawProfileId(FirestoreUserData& document) {
  SetProfileId(StringExt::RandomAlphabetWithNumber(kProfileIdLength));
  document.ProfileId = profileId;
  document.AddRequest("ProfileId", profileId);
}

void UserData::OnRemoteDataCreated(FirestoreUserData& document) {
  // The document is made from this device's save, and so are the deadlines that the server keeps beside it.
  SynchronizableTime::AdoptDeviceDeadlines(UserId());
  DrawProfileId(document);
  // The document in memory is filled as well as the queue, so the next sync with it takes the
  // merge path.
  document.Stats = {SyncedStats()};
  document.AddRequests(kStatsField, *document.Stats);
  document.Attributes = {SyncedAttributes()};
  document.AddRequests(kAttributesField, *document.Attributes);
}

// Stored values replace local ones, then local stats the document has never seen are queued. With
// synced stats 1 and 2 here and only "1" stored, stat 1 takes the stored value and stat 2 is
// uploaded. Values are assigned directly rather than through SetValue, so no stat event is raised.
void UserData::MergeStats(FirestoreUserData& document) {
  for (auto& [id, stat] : stats) {
    const double* stored = document.Stats->Find(std::to_string(id));
    if (!stored || !stat.sync) continue;
    // The stat keeps its own number type, although the document stores doubles. Saturate stands in
    // for a plain cast because converting a double outside int's range is undefined behaviour.
    stat.value = stat.value.Type() == StatValueType::Float ? StatValue(MathExt::Saturate<float>(*stored))
                                                           : StatValue(MathExt::Saturate<int>(*stored));
  }
  for (auto& [id, stat] : safeStats) {
    const double* stored = document.Stats->Find(std::to_string(id));
    if (stored && stat.sync) stat.value = MathExt::Saturate<int>(*stored);
  }
  QueueMissing(document, kStatsField, SyncedStats(), *document.Stats);
}

void UserData::MergeAttributes(FirestoreUserData& document) {
  for (auto& [id, attribute] : attrs) {
    const std::string* stored = document.Attributes->Find(std::to_string(id));
    if (stored && IsSyncedText(attribute)) attribute.SetValue(*stored);
  }
  QueueMissing(document, kAttributesField, SyncedAttributes(), *document.Attributes);
}

// Plain and safe stats share one key space, the id in decimal. For an id present in both maps the
// safe value wins, as its loop runs later.
OrderedMap<std::string, double> UserData::SyncedStats() const {
  OrderedMap<std::string, double> values;
  for (const auto& [id, stat] : stats) {
    if (stat.sync) values[std::to_string(id)] = stat.value.AsDouble();
  }
  for (const auto& [id, stat] : safeStats) {
    if (stat.sync) values[std::to_string(id)] = stat.value;
  }
  return values;
}

OrderedMap<std::string, std::string> UserData::SyncedAttributes() const {
  OrderedMap<std::string, std::string> texts;
  for (const auto& [id, attribute] : attrs) {
    if (IsSyncedText(attribute)) texts[std::to_string(id)] = attribute.AsText();
  }
  return texts;
}

}  // namespace korvel
