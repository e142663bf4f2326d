/*
 * Ages, moves and culls the live particles, then emits new ones from a fractional count carried
 * between steps, and draws each as a square texture centred on its position. Update only passes
 * the frame time to Simulate, which calls Emit; Draw reads the result and changes no particle.
 * Play resets the clock, the carried fraction and the random stream but keeps particles already
 * out.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/render/backend/SpriteCache.h"
#include "platform/render/backend/TextureDraw.h"

void ParticleSystem::Fields(FieldSet<ParticleSystem>& f) {
  f.Add("playOnAwake", &ParticleSystem::playOnAwake);
  f.Add("loop", &ParticleSystem::loop);
  f.Add("duration", &ParticleSystem::duration);
  f.Add("emissionRate", &ParticleSystem::emissionRate);
  f.Add("shapeSize", &ParticleSystem::shapeSize);
  f.Add("maxParticles", &ParticleSystem::maxParticles);
  f.Add("startLifetime", &ParticleSystem::startLifetime);
  f.Add("startSpeed", &ParticleSystem::startSpeed);
  f.Add("startSize", &ParticleSystem::startSize);
  f.Add("startColor", &ParticleSystem::startColor);
  f.Add("sprite", &ParticleSystem::sprite);
  f.Add("seed", &ParticleSystem::seed);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Play() {
  emitting_ = true;
  emitTime_ = 0.0f;
  pending_ = 0.0f;
  // xorshift must never hold 0
  rng_ = static_cast<std::uint32_t>(seed) * 2654435761u + 1u;
  if (rng_ == 0) rng_ = 1;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 to
  // 16777215/16777216 and never reaches 1.
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Emit() {
  const Transform& t = GetTransform();
  // Braces evaluate left to right, so x takes the first random number, y the second and the angle
  // the third. Reordering these draws changes what a given seed produces.
  Vec3 local{(Random01() - 0.5f) * shapeSize.x, (Random01() - 0.5f) * shapeSize.y, 0.0f};
  float angle = Random01() * 6.2831853f;
  Particle p;
  p.position = t.TransformPoint(local);
  p.velocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
  p.age = 0.0f;
  p.lifetime = startLifetime;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0.0f) dt = 0.0f;
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += Vec3(p.velocity * dt);
  }
  // Culling before emission frees room for this step's births, and new particles start at age 0
  // without being moved until the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  float emitDt = dt;
  // The last step emits only for the time left: with duration 5 and emitTime_ at 4.75, a dt of 0.5
  // counts as 0.25 seconds.
  if (!loop && emitTime_ + dt >= duration) {
    emitDt = std::max(0.0f, duration - emitTime_);
    emitting_ = false;
  }
  emitTime_ += dt;
  pending_ += std::max(0.0f, emissionRate) * emitDt;
  int room = std::max(0, std::min(maxParticles, kParticleCap) - ParticleCount());
  // The tolerance keeps a sum of frame times that misses 1 by a rounding step from losing a particle.
  while (pending_ >= 1.0f - 1e-4f && room > 0) {
    Emit();
    pending_ -= 1.0f;
    --room;
  }
  // A full system skips what it could not emit instead of bursting later.
  if (room == 0) pending_ = std::min(pending_, 1.0f);
  // The tolerance can emit at 0.99995 and leave -0.00005, which is dropped here rather than
  // carried on.
  pending_ = std::max(pending_, 0.0f);
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  // Within the sprite cache's sizes: a huge startSize must not overflow the conversion.
  float size = std::clamp(startSize * ctx.PixelsPerUnit(), 1.0f, 4096.0f);
  int px = static_cast<int>(std::lround(size));
  SDL_Texture* tex = sprite.name.empty() ? ctx.sprites.Glow() : ctx.sprites.Get(sprite.name, px, px);
  if (!tex) return;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex, ToByte(startColor.r), ToByte(startColor.g), ToByte(startColor.b));
  for (const Particle& p : particles_) {
    float fade = p.lifetime > 0.0f ? 1.0f - p.age / p.lifetime : 0.0f;
    SDL_SetTextureAlphaMod(tex, ToByte(startColor.a * fade));
    Vec2 c = ctx.ToPixels(p.position);
    float s = static_cast<float>(px);
    SDL_FRect dst{c.x - s * 0.5f, c.y - s * 0.5f, s, s};
    TextureDraw::Copy(ctx.backend.renderer, tex, dst);
  }
}
