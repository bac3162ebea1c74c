/*
 * Mirrors the tracks into the player's cloud document and takes them back from it. On a local
 * change the handlers bring the track's record up to date and queue requests for the fields
 * concerned; nothing is queued while no document is loaded or it lacks the track. On a sync the
 * cloud's lists replace the local ones, missing records are filled from local state and records of
 * unknown tracks are dropped.
 */
#include "economy/common/map_helpers.h"
#include "economy/progress/user_progress.h"

namespace korvel {
namespace {

using remotedata::RemoteProgressGroup;

constexpr char kField[] = "Progresses";

// For track 7 this gives Progresses.7, under which the single fields of its record are written.
std::string TrackPath(const StatProgressGroup& track) { return fmt::format("{}.{}", kField, track.Id()); }

}  // namespace

std::shared_ptr<RemoteProgressGroup> UserProgress::Mirror(UserDocument& document, const StatProgressGroup& track) {
  auto& record = OrCreated(document.Progresses)[track.Id()];
  // A record that exists is overwritten in place. The values are given by position, so they must
  // follow the field order of RemoteProgressGroup.
  if (!record) record = std::make_shared<RemoteProgressGroup>();
  *record = {track.Id(),       track.PaidPremium(),      track.CanClaims(),
             track.Claimeds(), track.PremiumCanClaims(), track.PremiumClaimeds()};
  return record;
}

// The loaded document, if it has the track, with that record brought up to date.
UserDocument* UserProgress::DocumentWith(const StatProgressGroup& track) const {
  UserDocument* document = LoadedRemoteData();
  if (!document || !EntryOf(document->Progresses, track.Id())) return nullptr;
  Mirror(*document, track);
  return document;
}

void UserProgress::UpdateRemoteNormal(const StatProgressGroup& track) const {
  UserDocument* document = DocumentWith(track);
  if (!document) return;
  document->AddRequest(TrackPath(track), "CanClaims", track.CanClaims());
  document->AddRequest(TrackPath(track), "Claimeds", track.Claimeds());
}

void UserProgress::UpdateRemotePremiums(const StatProgressGroup& track) const {
  UserDocument* document = DocumentWith(track);
  if (!document) return;
  document->AddRequest(TrackPath(track), "PremiumCanClaims", track.PremiumCanClaims());
  document->AddRequest(TrackPath(track), "PremiumClaimeds", track.PremiumClaimeds());
}

// OnReset comes through here too, so the flag is sent as it stands and not as a constant true.
void UserProgress::OnPremiumUnlocked(const StatProgressGroup& track) const {
  if (UserDocument* document = DocumentWith(track))
    document->AddRequest(TrackPath(track), "PremiumUnlocked", track.PaidPremium());
  UpdateRemotePremiums(track);
}

void UserProgress::OnClaimed(const StatProgressGroup& track, bool premium) const {
  if (premium) return UpdateRemotePremiums(track);
  UpdateRemoteNormal(track);
}

// The event does not tell which side changed, so the normal lists go out each time and the premium
// ones whenever premium is paid.
void UserProgress::OnUnlocked(const StatProgressGroup& track) const {
  UpdateRemoteNormal(track);
  if (track.PaidPremium()) UpdateRemotePremiums(track);
}

// The flag goes too, or the next start would bring premium back.
void UserProgress::OnReset(const StatProgressGroup& track) const {
  UpdateRemoteNormal(track);
  OnPremiumUnlocked(track);
}

void UserProgress::OnRemoteDataCreated(UserDocument& document) {
  document.Progresses.emplace();
  for (const auto& [id, track] : groups) Mirror(document, *track);
  document.AddRequest(kField, std::cref(document.Progresses));
}

void UserProgress::OnRemoteDataSync(UserDocument& document) {
  if (!document.Progresses) return OnRemoteDataCreated(document);
  auto& records = *document.Progresses;
  for (const auto& [id, track] : groups) {
    const auto record = records.Get(id);
    if (!record) {
      document.AddRequest(kField, id, Mirror(document, *track));
      continue;
    }
    // Premium is taken over but not withdrawn: a false in the cloud leaves a local true. The four
    // lists below are replaced outright.
    if (record->PremiumUnlocked) track->UnlockPremium();
    track->normalSide.canClaims = OrCreated(record->CanClaims);
    track->normalSide.claimeds = OrCreated(record->Claimeds);
    track->premiumSide.canClaims = OrCreated(record->PremiumCanClaims);
    track->premiumSide.claimeds = OrCreated(record->PremiumClaimeds);
  }
  // By now each local track has a record, so a surplus can only be records of tracks unknown here.
  // With 5 tracks and 7 records, 2 are dropped and the whole map is sent.
  if (records.size() > groups.size()) {
    KeepOnly(records, [this](const RemoteProgressGroup& record) { return groups.contains(record.Id); });
    document.AddRequest(kField, std::cref(document.Progresses));
  }
  dirty = true;
}

}  // namespace korvel
