#pragma once

#include <memory>
#include <string>

#include "platform/core/Vec.h"

class SpriteCache;
struct RenderBackend;

// Where frames are drawn: a desktop window that emulates a phone screen, or an
// off-screen surface for tests and headless runs. Both hand the same back end
// to every drawing path, so what tests see is what players see.
class RenderDevice {
 public:
  // A portrait window titled "Tapway" with a logical size of width × height
  // pixels, shrunk to fit the desktop. Throws std::runtime_error on failure.
  static std::unique_ptr<RenderDevice> CreateWindow(int width, int height, bool vsync);
  // Draws into memory only; needs no display. Throws std::runtime_error on failure.
  static std::unique_ptr<RenderDevice> CreateOffscreen(int width, int height);
  // The one device the frame loop draws with (may be null before start-up).
  static RenderDevice* Current() { return current_; }

  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // The SDL objects, for the engine's own drawing code (render/backend/RenderBackend.h).
  RenderBackend& Backend() const { return *backend_; }
  SpriteCache& Sprites() { return *sprites_; }
  int Width() const { return width_; }    // logical pixels
  int Height() const { return height_; }  // logical pixels
  bool IsOffscreen() const;

  void BeginFrame(Color clear);
  // Shows the frame; a screenshot asked for while no frame was open is taken first.
  void Present();
  // Writes the frame drawn so far (or the last one, off screen) as PNG. In a
  // window outside a frame, the picture is taken at the next Present.
  bool Screenshot(const std::string& path);
  void SetVSync(bool on);
  // Reads one pixel of the current picture, y from the top (tests).
  Color ReadPixel(int x, int y) const;

 private:
  RenderDevice(int width, int height);
  void Adopt();  // settings shared by both back ends
  bool WriteScreenshot(const std::string& path) const;

  static RenderDevice* current_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<SpriteCache> sprites_;  // textures die before their renderer
  int width_;
  int height_;
  bool inFrame_ = false;
  std::string pendingScreenshot_;
};
