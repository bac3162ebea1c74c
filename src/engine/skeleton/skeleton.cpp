/*
 * Plays a rig's clips and draws the resulting figure. No pose is stored or advanced from frame to
 * frame: Draw works it out from the clock and from two playbacks, the current one and the one
 * before it, which is eased out. Play shifts the current playback to the previous one and starts a
 * separate routine that raises the clip's events.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/async/waits.h"
#include "engine/base/errors.h"
#include "engine/draw/painter.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kMixSeconds = 0.08f;

// Moves, turns and scales the drawing about the bone's pivot.
Affine Placement(const Rig::Bone& bone, const BonePose& pose) {
  Affine placement = Affine::From({}, -pose.rotate, {pose.scaleX, pose.scaleY});
  // Subtracting the turned pivot keeps the pivot itself in place, moved only by the pose's offset.
  // The signs change because poses have y down and clockwise degrees.
  placement.origin = bone.pivot + Vec2(pose.x, -pose.y) - placement.Direction(bone.pivot);
  return placement;
}

}  // namespace

float Skeleton::Playback::ProgressAt(double time) const {
  // A clip of 2 seconds is at 2.25 turns after 4.5 seconds: a loop shows 0.25 of it, and a single
  // run stays at its end, 1.
  const double turns = (time - start) * timeScale / clip->length;
  return static_cast<float>(loop ? turns - std::floor(turns) : std::min(turns, 1.0));
}

void Skeleton::OnEnabled() {
  if (startClip.empty()) return;
  // Without this the start clip would ease in from whatever played before the skeleton was
  // disabled.
  ResetPose();
  Play(startClip, true);
}

const Clip& Skeleton::Play(std::string_view name, bool loop, float timeScale) {
  if (!rig) throw NullReferenceError("The skeleton has no rig");
  const Clip& clip = rig->GetClip(name);
  // A clip that began in this frame was never seen, so there is no easing from it.
  if (current.start != ScaledTime()) previous = current;
  current = {&clip, ScaledTime(), timeScale, loop};
  // The old clip's remaining cues must not be raised during the new one.
  events.Stop();
  // RaiseEvents divides by the time scale, so a clip that stands still or runs backwards raises no
  // events.
  if (!clip.events.empty() && timeScale > 0 && GetNode().IsActiveInScene()) events = RaiseEvents(current);
  return clip;
}

void Skeleton::ResetPose() {
  current = previous = {};
  events.Stop();
}

// The playback is taken by value because the routine moves its start along, which must not affect
// the one being drawn.
Routine Skeleton::RaiseEvents(Playback playback) {
  const double turn = playback.clip->length / playback.timeScale;
  do {
    for (const Clip::Cue& cue : playback.clip->events) {
      // Each wait is measured from the start of the turn, so late wake-ups do not add up. At
      // length 1 and time scale 2 a turn takes 0.5 seconds, and a cue at 0.5 comes after 0.25.
      co_await Seconds(playback.start + cue.time * turn - ScaledTime());
      onEvent(cue.name);
    }
    playback.start += turn;
  } while (playback.loop);
}

void Skeleton::Flash(float seconds) {
  flashSeconds = seconds;
  flashEnd = ScaledTime() + seconds;
}

// Falls from 1 to 0 over the flash. A flash of 0 seconds has nothing left, so the division is not
// reached.
float Skeleton::FlashLeft() const {
  const double left = flashEnd - ScaledTime();
  return left > 0 ? static_cast<float>(left) / flashSeconds : 0;
}

Skeleton::Pose Skeleton::PoseOf(const Playback& playback, double time) const {
  Pose pose;
  // Alpha starts at the bone's rest value, and a track for alpha replaces it instead of
  // multiplying it.
  for (std::size_t i = 0; i < rig->bones.size(); ++i) pose[i].alpha = rig->bones[i].alpha;
  if (!playback.clip) return pose;
  const float progress = playback.ProgressAt(time);
  for (const Track& track : playback.clip->tracks) pose[track.bone].*track.property = track.At(progress);
  return pose;
}

Skeleton::Pose Skeleton::CurrentPose() const {
  Pose pose = PoseOf(current, ScaledTime());
  const float share = static_cast<float>(ScaledTime() - current.start) / kMixSeconds;
  if (!previous.clip || share >= 1) return pose;
  // The previous clip is held at the moment when the current one began, and does not run on while
  // it fades.
  Pose before = PoseOf(previous, current.start);
  for (std::size_t i = 0; i < rig->bones.size(); ++i) {
    // Shifts the old angle by whole turns to within 180 degrees of the new one. From 350 to 10 it
    // starts at -10 and turns by 20 degrees instead of 340.
    before[i].rotate = pose[i].rotate + std::remainder(before[i].rotate - pose[i].rotate, 360.0f);
    pose[i] = before[i].MixedWith(pose[i], share);
  }
  return pose;
}

bool Skeleton::Shows(const Rig::Part& part) const {
  return part.IsIn(skin) && (part.switchName.empty() || GetNode().FindChild(part.switchName)->IsActive());
}

void Skeleton::Draw(Painter& painter) const {
  if (!rig || (hideWhenStill && (!current.clip || current.ProgressAt(ScaledTime()) >= 1))) return;
  Pose pose = CurrentPose();
  std::array<Affine, Rig::kMaxBones> placements;
  // The root also converts art pixels to units, and the other bones inherit this through their
  // parents.
  placements[0] = Affine::From({}, 0, Vec2(1 / rig->pixelsPerUnit)) * Placement(rig->bones[0], pose[0]);
  for (std::size_t i = 1; i < rig->bones.size(); ++i) {
    const Rig::Bone& bone = rig->bones[i];
    // One pass is enough because a parent comes before its children, so its placement and its
    // combined alpha are already final.
    placements[i] = placements[bone.parent] * Placement(bone, pose[i]);
    pose[i].alpha *= pose[bone.parent].alpha;
  }

  if (const float flash = FlashLeft(); flash > 0) painter.SetFlashAmount(flash);
  for (const Rig::Part& part : rig->parts) {
    const float alpha = pose[part.bone].alpha;
    if (alpha <= 0 || !Shows(part)) continue;
    const Sprite& sprite = colours == Colours::Red ? part.redSprite : part.sprite;
    painter.DrawSprite(sprite, placements[part.bone], kWhite.WithAlpha(alpha));
  }
}

}  // namespace engine
