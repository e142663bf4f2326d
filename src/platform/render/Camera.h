#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/Drawable.h"

// An orthographic camera looking down the z axis at its object's x and y.
// Screen points are pixels with y counted from the bottom, as touches are.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // world units: half the visible height
  Color backgroundColor{0.08f, 0.09f, 0.12f, 1.0f};

  static void Fields(FieldSet<Camera>& f);

  // The camera on the active object named "Main Camera", else the first active camera.
  static Camera* Main();

  float PixelsPerUnit() const;
  // z of the result is the world point's distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // z of `screen` is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The part of the world plane the screen shows.
  WorldBounds ViewBounds() const;
};
