/*
 * Steps particle systems by fixed amounts of time, so that births, deaths and replays can be
 * counted by hand. Simulate is called directly, except in the test of Update, which takes its step
 * from Time::deltaTime. The last test draws a particle and reads its pixel.
 */
#include "RenderTestSupport.h"
#include "platform/render/ParticleSystem.h"

namespace {
class ParticleSystemTest : public RenderFixture {
 protected:
  ParticleSystem* AddSystem(Vec3 at = {}) {
    Object& o = Active().CreateObject("Bubbles");
    o.transform.SetPosition(at);
    return o.AddComponent<ParticleSystem>();
  }
  static void Run(ParticleSystem& ps, int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) ps.Simulate(dt);
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndNeverBeyondMaxParticles) {
  ParticleSystem* ps = AddSystem();
  ps->emissionRate = 10.0f;
  // Much longer than the whole test, so no particle dies and the count equals the births.
  ps->startLifetime = 100.0f;
  Run(*ps, 10);
  EXPECT_EQ(ps->ParticleCount(), 10);
  ps->emissionRate = 1000.0f;
  ps->maxParticles = 25;
  Run(*ps, 30);
  EXPECT_EQ(ps->ParticleCount(), 25);
  // A slot freed later takes one particle, not the whole backlog.
  ps->maxParticles = 26;
  ps->emissionRate = 10.0f;
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->ParticleCount(), 26);
}

TEST_F(ParticleSystemTest, ContentAskingForMoreThanTheCapGetsTheCap) {
  ParticleSystem* ps = AddSystem();
  ps->maxParticles = 2000000000;
  // One step of 0.1 s asks for 1e29 births, more than an int can hold, so the number has to be
  // limited before it becomes an integer.
  ps->emissionRate = 1e30f;
  ps->startLifetime = 100.0f;
  Run(*ps, 3);
  EXPECT_EQ(ps->ParticleCount(), ParticleSystem::kParticleCap);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticlesAndReplaysOnPlay) {
  ParticleSystem* a = AddSystem({1, 2, 0});
  ParticleSystem* b = AddSystem({1, 2, 0});
  for (ParticleSystem* ps : {a, b}) {
    ps->emissionRate = 30.0f;
    ps->seed = 7;
    ps->Play();
    Run(*ps, 20, 1.0f / 60.0f);
  }
  // 20 frames of 1/60 s at 30 per second make about 10 particles. The check keeps the comparison
  // below from passing on empty systems.
  ASSERT_GT(a->ParticleCount(), 5);
  ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
  for (int i = 0; i < a->ParticleCount(); ++i)
    EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
  Vec3 firstBorn = a->Particles()[0].position;
  // Born inside the 1 × 1 box around the emitter, flown at most 20 frames at speed 1.
  EXPECT_LE(std::fabs(firstBorn.x - 1.0f), 0.5f + 20.0f / 60.0f);

  a->Clear();
  a->Play();
  // At 30 per second a birth takes two frames of 1/60 s, so exactly one particle exists after the
  // second.
  a->Simulate(1.0f / 60.0f);
  a->Simulate(1.0f / 60.0f);
  ASSERT_EQ(a->ParticleCount(), 1);
  b->seed = 8;
  b->Clear();
  b->Play();
  Run(*b, 2, 1.0f / 60.0f);
  ASSERT_EQ(b->ParticleCount(), 1);
  EXPECT_NE(a->Particles()[0].position, b->Particles()[0].position);
}

TEST_F(ParticleSystemTest, OneShotStopsEmittingAfterItsDurationAndEndsWithItsParticles) {
  ParticleSystem* ps = AddSystem();
  ps->loop = false;
  ps->duration = 0.5f;
  ps->emissionRate = 10.0f;
  ps->startLifetime = 0.25f;
  ps->Play();
  // Six steps reach 0.6 s, past the duration. The particle born at 0.3 s is then older than 0.25
  // s, while the one from 0.4 s is only 0.2 s old.
  Run(*ps, 6);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_EQ(ps->ParticleCount(), 2);  // born at 0.4 and 0.5 s; the older ones are gone
  EXPECT_TRUE(ps->IsPlaying());
  // The last particle, born at 0.5 s, dies by 0.8 s, and only then does the system count as
  // finished.
  Run(*ps, 3);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesAndUpdateUsesFrameTime) {
  ParticleSystem* ps = AddSystem();  // plays on creation
  ps->emissionRate = 10.0f;
  ps->startLifetime = 1.0f;
  Time::deltaTime = 0.5f;
  ps->Update();
  EXPECT_EQ(ps->ParticleCount(), 5);
  ps->Stop();
  ps->Update();
  EXPECT_EQ(ps->ParticleCount(), 5);
  EXPECT_TRUE(ps->IsPlaying());
  ps->Update();
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesShowOnScreen) {
  ParticleSystem* ps = AddSystem();
  // With no spread and no speed the particle stays on the emitter, which projects to the pixel
  // read below.
  ps->shapeSize = {0, 0};
  ps->startSpeed = 0.0f;
  ps->startSize = 1.0f;
  ps->startLifetime = 10.0f;
  ps->emissionRate = 10.0f;
  ps->startColor = {1, 1, 1, 1};
  ps->Simulate(0.1f);
  Draw();
  Color c = Pixel(54, 96);
  EXPECT_GT(c.r, 0.5f) << c;  // a white dot over the blue background
}
}  // namespace
