#pragma once

#include <array>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class Object;
class ParticleSystem;

// A rectangle of water, tagged "FreeMovementArea", whose trigger zone is its
// local scale. Inside it the character steers by swipes; on entering it reads
// isFast and speedBoost. The area draws its border and bubbles when created
// and does nothing per frame.
class FreeMovementArea : public Component {
 public:
  static constexpr float kBorder = 0.04f;       // world units: thickness of each border side
  static constexpr float kBubbleMargin = 0.5f;  // world units the bubble box stays short of the area
  static constexpr float kAreaPerUnit = 30.0f;  // square units of water per unit below
  static constexpr float kParticlesPerUnit = 200.0f;
  static constexpr float kRatePerUnit = 20.0f;  // bubbles per second

  bool isFast = false;  // fast water: the character takes speedBoost inside it
  TemplateName border;  // one side of the border, stretched
  Color cNormal;        // border colour of normal water
  Color cFast;          // border colour of fast water
  Color cFast2;         // fill colour of fast water
  TemplateName pSystem;
  float speedBoost = 1.5f;                   // speed factor of fast water, read by the character
  ParticleSystem* particleSystem = nullptr;  // the bubbles made for this area

  static void Fields(FieldSet<FreeMovementArea>& f);

  void Awake() override;

  // Bubble budget of an area of sx × sy, rounded halves to even.
  static int MaxParticles(float sx, float sy);
  static int EmissionRate(float sx, float sy);
  // Bottom, top, left, right, in that order.
  const std::array<Object*, 4>& Borders() const { return borders_; }

 private:
  void MakeBorders(Vec3 p, Vec3 s);
  void MakeBubbles(Vec3 p, Vec3 s);
  std::array<Object*, 4> borders_{};
};
