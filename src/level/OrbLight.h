#pragma once

#include "level/OrbBase.h"

class FollowLight;
class PointLight2D;

// An orb carrying a coloured light that swings between two colours. When it
// is collected the light stays in the scene and goes over to following the
// character.
class OrbLight : public OrbBase {
 public:
  ComponentRef<PointLight2D> light2D;     // the orb's light, on a child object
  ComponentRef<FollowLight> followLight;  // takes the light over when the orb is collected
  Color color1;                           // light colour at the bottom of the swing
  Color color2;                           // light colour at the top of the swing
  float cPercent = 0.0f;                  // position of the swing, 0..1
  bool cUp = true;                        // the swing is rising

  static void Fields(FieldSet<OrbLight>& f);
  static void Operations(OperationSet<OrbLight>& o) { SharedOperations(o); }

  // Leaves the light behind, hands it to its follow component, then fades as an orb does.
  void Destroy() override;

 protected:
  void BeforeMotion() override;

 private:
  static constexpr float kSwingSpeed = 3.0f;  // swing units per second, not slowed by slow motion
  void Swing(float dt);
};
