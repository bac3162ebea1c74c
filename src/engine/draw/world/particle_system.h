#pragma once

#include <random>
#include <vector>

#include "engine/base/curve.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

// Throws sprites. Lengths are in the node's own units, so it serves the world and the canvas alike.
// A Vec2 that is not a place is a range, [least, most], drawn from for each particle.
class ParticleSystem : public Renderer {
 public:
  // Starts emitting from the beginning. Particles in flight go on.
  void Play();
  // Stops emitting. Particles in flight go on.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Draw(Painter& painter) const override;

  std::vector<Sprite> sprites;  // one is picked for each particle
  std::vector<Color> colors;    // likewise; none is white
  bool playOnEnable = true;
  bool loop = false;
  bool realTime = false;
  // Particles stay behind when the node moves.
  bool worldSpace = false;
  float duration = 1;  // of emitting, in seconds
  int burst = 0;       // at the start of each duration
  float rate = 0;      // per second

  Vec2 area;  // the size of the box around the node in which they start
  Vec2 lifetime{0.5f, 0.5f};
  Vec2 speed;
  Vec2 direction{0, 360};  // degrees, 90 is up
  Vec2 size{1, 1};         // the sprite's width
  Vec2 rotation;           // degrees
  Vec2 spin;               // degrees per second
  bool faceVelocity = false;
  Vec2 gravity;
  float drag = 0;  // per second
  // Factors over the life, from time 0 to 1.
  Curve sizeOverLife{{{0, 1}, {1, 1}}};
  Curve alphaOverLife{{{0, 1}, {0.6f, 1}, {1, 0}}};

  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    Vec2 birthplace;  // the node's, in world space
    Vec2 position, velocity;
    float age = 0, lifetime = 0, size = 0, rotation = 0, spin = 0;
    Color color;
    std::size_t sprite = 0;
  };

  void Move(float delta);
  void Emit(float delta);
  Particle NewParticle();
  float Pick(Vec2 range);

  std::vector<Particle> particles;
  // Not the world's source: decoration must not change the course of a seeded game.
  std::minstd_rand random;
  bool emitting = false;
  float elapsed = 0;
  float owed = 0;  // particles that are due

  FIELDS(ParticleSystem, (Renderer), sprites, colors, playOnEnable, loop, realTime, worldSpace, duration, burst, rate,
         area, lifetime, speed, direction, size, rotation, spin, faceVelocity, gravity, drag, sizeOverLife,
         alphaOverLife)
};

}  // namespace engine
