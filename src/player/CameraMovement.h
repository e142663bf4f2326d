#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/ObjectLink.h"
#include "platform/core/Component.h"

// The level camera: follows the character "Player" up the level, stops below
// the top side, and in levels with side walls pans between five columns.
class CameraMovement : public Component {
 public:
  ObjectLink player;             // the followed character, found at set-up
  ObjectLink finish;             // the top side, found at set-up
  bool checkForOutside = false;  // the level has side walls: panning is on
  ObjectLink blackCamera;        // handed over by the level interface
  float posY = 4.5f;             // world units below the top side where the camera stops
  float posX = 0.0f;             // world units: the camera's current x

  static void Fields(FieldSet<CameraMovement>& f);

  void Start() override;
  void LateUpdate() override;

  // The centre of the column a character at x belongs to.
  static float ColumnCentre(float x);
  // The camera's height for a character at y below a top side at finishY.
  static float FollowY(float y, float finishY, float posY);

 private:
  static constexpr float kPanSpeed = 25.0f;  // world units per scaled second
};
