#include <SDL_image.h>

#include <stdexcept>

#include "RenderTestSupport.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using RenderDeviceTest = RenderFixture;

TEST_F(RenderDeviceTest, RefusesEmptyScreens) {
  EXPECT_THROW(RenderDevice::CreateOffscreen(0, 1920), std::runtime_error);
  EXPECT_THROW(RenderDevice::CreateOffscreen(1080, -1), std::runtime_error);
  EXPECT_EQ(RenderDevice::Current(), device.get());  // the working device stays
}

TEST_F(RenderDeviceTest, SetsTheScreenSizeAndBecomesCurrent) {
  auto tall = RenderDevice::CreateOffscreen(54, 117);
  EXPECT_EQ(Screen::width, 54);
  EXPECT_EQ(Screen::height, 117);
  EXPECT_EQ(RenderDevice::Current(), tall.get());
  tall.reset();
  EXPECT_EQ(RenderDevice::Current(), nullptr);
}

// The window back end under SDL's dummy video driver: no display, but the same
// window, renderer and logical-size path as on a desktop. (The off-screen driver
// would load the GL stack, which leaks on its own.)
TEST_F(RenderDeviceTest, WindowDrawsTheSameFrameAndTakesScreenshotsInTheFrame) {
  device.reset();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::unique_ptr<RenderDevice> window;
  try {
    window = RenderDevice::CreateWindow(108, 234, false);
  } catch (const std::runtime_error& e) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    GTEST_SKIP() << "no window here: " << e.what();
  }
  EXPECT_FALSE(window->IsOffscreen());
  EXPECT_EQ(Screen::width, 108);
  EXPECT_EQ(Screen::height, 234);
  WriteSprite("red", "#ff0000");
  Object& o = Active().CreateObject("Box");
  o.AddComponent<SpriteRenderer>()->sprite.name = "red";
  Renderer::DrawFrame(*window);
  std::string path = (content / "window.png").string();
  ASSERT_TRUE(window->Screenshot(path));
  window->Present();
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_GT(shot->w, 0);
  SDL_FreeSurface(shot);
  EXPECT_PRED2(Near, window->ReadPixel(54, 117), (Color{1, 0, 0, 1}));
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}
}  // namespace
