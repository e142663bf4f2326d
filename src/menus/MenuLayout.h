#pragma once

#include <functional>
#include <string>

#include "platform/content/References.h"
#include "platform/core/Vec.h"

class Button;
class Object;
class Text;
class UIRect;

// Placement the menu panels share. A "local position" is where a rectangle's
// pivot sits relative to its parent's pivot, in reference pixels, whatever
// anchors the two use; panels place their widgets by it.
class MenuLayout {
 public:
  // The camera size of menu screens on a tall screen (ratio above 1.86): 5.5, or 6 from 2.2 on; 0 otherwise.
  static float TallCameraSize(float ratio);

  static Vec2 LocalPosition(const UIRect& rect);
  // Moves the rectangle (through its anchored position) so its local position becomes `local`.
  static void SetLocalPosition(UIRect& rect, Vec2 local);

  // The world point as seen by the main camera, as a local point of `parentCanvas`'s
  // rectangle (reference pixels from its pivot). Pins titles below the top edge of tall screens.
  static Vec2 WorldToUISpace(const UIRect& parentCanvas, Vec3 worldPos);

  static bool Showing(const ObjectRef& o);

  // Small conveniences over references that may be empty in a scene.
  static void SetText(const ComponentRef<Text>& label, const std::string& value);
  // Places the rectangle of `o` at the anchored position (x, y).
  static void SetAnchored(Object* o, Vec2 at);
  // The width-or-height weight of the canvas on `o`.
  static void SetMatch(Object* o, float weight);
  // Sets the camera "Main Camera" to the tall-screen size when the ratio asks for one.
  static void FitTallCamera(float ratio);
};
