#pragma once

#include <string>

#include "platform/engine/CommandLine.h"

// Ties the engine's parts together: start-up, one frame in the engine's order,
// the main loop and shutdown. The program and the scene tests drive it; game
// code asks it only for screenshots.
class Engine {
 public:
  struct Setup {
    bool headless = true;
    bool drawing = true;  // headless runs may skip drawing (benchmarks, most tests)
    int width = 1080;
    int height = 1920;
    std::string contentDir;  // empty: keep Paths::ContentDir()
    std::string dataDir;     // empty: keep Paths::DataDir()
  };

  // Opens the window or the off-screen surface, audio (silent when headless or
  // when no device opens), the stores, and reads the build list.
  static bool Start(const Setup& setup, std::string& error);
  static void Stop();
  // Stop for a process that ends right after: the sound device is silenced, not closed
  // (see AudioSystem::SilenceForExit).
  static void StopBeforeExit();

  // One frame of `realSeconds`: input, first-frame calls, physics, updates,
  // scheduled operations, late updates, drawing and overlay, removals and loads.
  static void Frame(float realSeconds);
  // Window events (quit, focus, background) and device input, before a frame.
  static void PumpEvents();

  // Writes a PNG of the next frame drawn, right after it is drawn.
  static void ScreenshotNextFrame(const std::string& file);
  static bool Screenshot(const std::string& file);  // the last frame drawn
  static bool Drawing();
};
