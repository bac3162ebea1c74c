/*
 * Throws sprites from a node by ageing and moving its particles in each late frame and then adding
 * those that have fallen due. Play resets the time and the number owed, Emit works that number
 * off, and Draw derives size and tint from each particle's age. New particles are added after the
 * move, so they are first drawn where they start.
 */
#include "engine/draw/world/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;

}  // namespace

void ParticleSystem::Play() {
  emitting = true;
  elapsed = 0;
  owed = burst;
}

void ParticleSystem::OnAttached() { random.seed(GetNode().Id()); }

void ParticleSystem::OnEnabled() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Stop();
  Clear();
}

// Late, because a pooled effect is enabled first and placed afterwards.
void ParticleSystem::OnLateFrame() {
  const float delta = realTime ? RealDeltaTime() : DeltaTime();
  Move(delta);
  if (emitting) Emit(delta);
}

void ParticleSystem::Move(float delta) {
  // The exponential makes the drag over two half frames equal to that over one whole frame.
  const float slowing = std::exp(-drag * delta);
  for (Particle& particle : particles) {
    particle.age += delta;
    particle.velocity = (particle.velocity + gravity * delta) * slowing;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float delta) {
  // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, which makes two
  // particles and leaves 0.5. At the cap the debt is still worked off, so no backlog bursts out
  // later.
  for (owed += rate * delta; owed >= 1; --owed) {
    if (particles.size() < kMostParticles) particles.push_back(NewParticle());
  }
  elapsed += delta;
  if (elapsed < duration) return;
  // A looping system starts its next round with another burst. Otherwise emitting ends here, and
  // Play sets `owed` anew.
  emitting = loop;
  elapsed = 0;
  owed += burst;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  const float heading = glm::radians(Pick(direction));
  return {.birthplace = GetNode().Position(),
          .position = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
          .velocity = Vec2(std::cos(heading), std::sin(heading)) * Pick(speed),
          .lifetime = Pick(lifetime),
          .size = Pick(size),
          .rotation = Pick(rotation),
          .spin = Pick(spin),
          .color = colors.empty() ? kWhite : colors[random() % colors.size()],
          .sprite = random()};
}

float ParticleSystem::Pick(Vec2 range) {
  return std::lerp(range.x, range.y, static_cast<float>(random()) / static_cast<float>(random.max()));
}

void ParticleSystem::Draw(Painter& painter) const {
  if (sprites.empty() || particles.empty()) return;
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // The raw random number is reduced only here, so the index stays in range if the list of
    // sprites changes.
    const Sprite& sprite = sprites[particle.sprite % sprites.size()];
    // Bringing the birthplace into the node's present space cancels the node's movement since
    // then.
    const Vec2 origin = worldSpace ? GetNode().ToLocal(particle.birthplace) : Vec2(0, 0);
    const float heading = faceVelocity ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    // The size is a width: 2 units for a sprite 64 wide gives a scale of 0.03125, and the height
    // follows.
    const float scale = particle.size * sizeOverLife.Evaluate(life) / sprite.Size().x;
    Color tint = particle.color;
    tint.a *= alphaOverLife.Evaluate(life);
    painter.DrawSprite(sprite, Affine::From(origin + particle.position, heading + particle.rotation, Vec2(scale)),
                       tint);
  }
}

}  // namespace engine
