#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"

// Tests never need a display or a sound card. Environment set by the caller wins.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::SetEcho(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
