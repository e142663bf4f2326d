#pragma once

#include <functional>
#include <string>
#include <vector>

class Camera;
class Drawable;
class Overlay;
class RenderDevice;

// Draws one frame: every active drawable of the active scene and the
// persistent set through the main camera, then the screen passes (the UI),
// then the OnGUI overlay. Presenting is left to the caller, so a screenshot
// can be taken in between.
class Renderer {
 public:
  using ScreenPass = std::function<void(RenderDevice&)>;

  static void DrawFrame(RenderDevice& device);
  // The world part alone, through `camera`.
  static void DrawWorld(RenderDevice& device, const Camera& camera);
  // Active, enabled drawables in the order they are drawn.
  static std::vector<Drawable*> CollectDrawables();
  // A pass drawn after the world, in order of installation; the same name replaces.
  static void SetScreenPass(const std::string& name, ScreenPass pass);
  static void RemoveScreenPass(const std::string& name);
  // The overlay of the last frame (tests read its labels).
  static const Overlay& LastOverlay();
};
