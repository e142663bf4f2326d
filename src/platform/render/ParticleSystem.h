#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/render/Drawable.h"

// Particles born in a box around the object, flying straight out in random
// directions and fading over their life. Particles live in world space, so a
// moving emitter leaves a trail. The random stream restarts from `seed` on
// every Play, and steps use the frame time, so a replay looks the same.
class ParticleSystem : public Drawable {
 public:
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5.0f;       // seconds of emission when not looping
  float emissionRate = 10.0f;  // particles per second
  Vec2 shapeSize{1.0f, 1.0f};  // world units: the box particles are born in
  int maxParticles = 1000;     // live particles at most (never more than kParticleCap)
  // What any one system keeps alive, whatever content asks: a huge water area
  // would otherwise ask for gigabytes of bubbles.
  static constexpr int kParticleCap = 10000;
  float startLifetime = 1.0f;  // seconds
  float startSpeed = 1.0f;     // world units per second
  float startSize = 0.1f;      // world units across
  Color startColor;
  SpriteName sprite;  // empty: a soft round dot
  int seed = 1;       // start of the random stream

  struct Particle {
    Vec3 position;   // world units
    Vec2 velocity;   // world units per second
    float age;       // seconds
    float lifetime;  // seconds
  };

  static void Fields(FieldSet<ParticleSystem>& f);

  void Play();
  // Ends emission; particles already out live on.
  void Stop();
  void Clear();
  // Emitting, or particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Advances by `dt` seconds; Update calls it with the frame time.
  void Simulate(float dt);

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& ctx) override;

 private:
  float Random01();
  void Emit();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emitTime_ = 0.0f;  // seconds since Play
  float pending_ = 0.0f;   // fraction of a particle owed to the next step
  std::uint32_t rng_ = 1;
};
