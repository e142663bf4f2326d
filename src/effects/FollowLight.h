#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class PointLight2D;

// The light a light orb leaves behind: once handed over it fades to white,
// grows to its follow radius and stays just in front of the character.
class FollowLight : public Component {
 public:
  static constexpr float kFadeSpeed = 3.0f;     // fade progress per second: white within 1/3 s
  static constexpr float kFollowRadius = 2.0f;  // world units
  static constexpr float kGrowSpeed = 2.0f;     // radius, world units per second
  static constexpr float kInFront = 1.0f;       // depth taken from the character's

  bool followPlayer = false;           // follows the character
  Color currentColor;                  // the light's colour when following began
  ComponentRef<PointLight2D> light2D;  // the light on the same object, found at the first frame
  float cPercent = 0.0f;               // fade progress, 0..1
  ObjectRef player;                    // the first object tagged "Player", found at the first frame
  bool setColor = false;               // the fade is running

  static void Fields(FieldSet<FollowLight>& f);
  static void Operations(OperationSet<FollowLight>& o);

  void Start() override;
  void Update() override;

  // The light orb was taken: start fading and following.
  void SetCurrentColor();

 private:
  PointLight2D* OwnLight();
  void Fade(PointLight2D& light, float dt);
};
