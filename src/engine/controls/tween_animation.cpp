/*
 * Turns authored tweens into running ones, with a track for each at the same index. RememberPose
 * has to run before anything is written: it keeps each target's value as the track's rest, to
 * which `from` and `to` are relative, so that replaying does not drift. Restart writes all
 * starting values and then starts the tweens, while Rewind kills them and writes the rests back.
 */
#include "engine/controls/tween_animation.h"

#include "engine/draw/canvas_group.h"
#include "engine/draw/drawable.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

using Property = AuthoredTween::Property;

// That of the node's group, or else of what it draws.
float& AlphaOf(Node& node) {
  const Ref<Drawable> drawable = node.Get<Drawable>();
  // A node with neither gets a CanvasGroup, so even reading the alpha can add a component.
  return drawable && !node.Get<CanvasGroup>() ? drawable->color.a : node.GetOrAdd<CanvasGroup>().alpha;
}

Vec2 Read(Node& node, Property property) {
  switch (property) {
    case Property::Move:
    case Property::Shake:
      return node.AnchoredPosition();
    case Property::Scale:
    case Property::PunchScale:
      return node.Scale();
    case Property::Rotate:
      return Vec2(node.Rotation());
    case Property::Fade:
      return Vec2(AlphaOf(node));
  }
  return {};
}

void Write(Node& node, Property property, Vec2 value) {
  switch (property) {
    case Property::Move:
    case Property::Shake:
      return node.SetAnchoredPosition(value);
    case Property::Scale:
    case Property::PunchScale:
      return node.SetScale(value);
    case Property::Rotate:
      return node.SetRotation(value.x);
    case Property::Fade:
      AlphaOf(node) = value.x;
  }
}

Vec2 Resolve(Property property, Vec2 rest, std::optional<Vec2> relative) {
  if (!relative) return rest;
  // A factor of 1.5 on a resting scale of 2 gives 3, while an offset of 5 on a resting position of
  // 10 gives 15.
  return property == Property::Scale || property == Property::Fade ? rest * *relative : rest + *relative;
}

}  // namespace

void TweenAnimation::Play() {
  if (!IsPlaying()) Restart();
}

void TweenAnimation::Restart() {
  RememberPose();
  // Backwards, so that where two tweens share a property it starts as the first one says.
  for (std::size_t i = tweens.size(); i-- > 0;) {
    const AuthoredTween& authored = tweens[i];
    // Written before any tween starts, so a target whose tween is delayed already waits in its
    // starting value.
    Write(TargetOf(authored), authored.property, Resolve(authored.property, tracks[i].rest, authored.from));
  }
  for (std::size_t i = 0; i < tweens.size(); ++i) Start(i);
}

void TweenAnimation::RestartById(const std::string& id) {
  RememberPose();
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    if (tweens[i].id == id) Start(i);
  }
}

void TweenAnimation::Rewind() {
  // Goes by the tracks, so an animation that was never played writes nothing.
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    tracks[i].tween.Kill();
    Write(TargetOf(tweens[i]), tweens[i].property, tracks[i].rest);
  }
}

bool TweenAnimation::IsPlaying() const {
  return std::ranges::any_of(tracks, [](const Track& track) { return track.tween.IsActive(); });
}

void TweenAnimation::OnEnabled() {
  if (autoPlay) Restart();
}

void TweenAnimation::OnDisabled() {
  if (autoPlay) Rewind();
}

void TweenAnimation::RememberPose() {
  // Only tweens without a track are read. A later call keeps the first pose, even if the targets
  // are halfway through a tween by then.
  for (std::size_t i = tracks.size(); i < tweens.size(); ++i) {
    tracks.push_back({Read(TargetOf(tweens[i]), tweens[i].property), {}});
  }
}

void TweenAnimation::Start(std::size_t index) {
  const AuthoredTween& authored = tweens[index];
  Track& track = tracks[index];
  // Otherwise the earlier run would go on writing the same property.
  track.tween.Kill();
  track.tween = Make(authored, track.rest)
                    .OwnedBy(this)
                    .SetDelay(authored.delay)
                    .SetLoops(authored.loops, authored.loopType)
                    .InRealTime(realTime)
                    .OnComplete([this, index] {
                      tweens[index].onComplete.Call({});
                      // The tweens may end at different times, so each completion checks whether
                      // another is still active.
                      if (!IsPlaying()) onComplete();
                    });
  // Called as soon as the tween is set up, without waiting for its delay.
  authored.onStart.Call({});
}

Tween TweenAnimation::Make(const AuthoredTween& authored, Vec2 rest) {
  Node& node = TargetOf(authored);
  const Property property = authored.property;
  if (property == Property::PunchScale || property == Property::Shake) {
    // An interrupted punch or shake may have left the node displaced, so it goes back to rest
    // before the next one begins.
    Write(node, property, rest);
    const Vec2 strength = authored.to.value_or(Vec2());
    return property == Property::Shake ? tween::ShakePosition(node, strength, authored.seconds)
                                       : tween::PunchScale(node, strength, authored.seconds);
  }
  // A missing end resolves to the rest: with `from` 0 and no `to`, a node of scale 1 grows from 0
  // to 1.
  return tween::Between(&node, Resolve(property, rest, authored.from), Resolve(property, rest, authored.to),
                        authored.seconds, [&node, property](Vec2 value) { Write(node, property, value); })
      .SetEase(authored.ease);
}

}  // namespace engine
