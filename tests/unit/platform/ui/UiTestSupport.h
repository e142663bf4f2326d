#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/backend/FontLibrary.h"

// An off-screen phone of 540 × 960 pixels (half the reference size, so one
// reference pixel is half a screen pixel), a black camera background, a
// canvas, and a content folder with the game font and sprite fixtures.
class UiFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    SceneManager::Instance().Reset();
    UiSystem::Instance().ReleaseAll();
    Log::Clear();
    content = std::filesystem::temp_directory_path() /
              ("tapway-ui-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(content / "sprites");
    std::filesystem::create_directories(content / "fonts");
    std::filesystem::copy_file(std::filesystem::path(TAPWAY_CONTENT_DIR) / "fonts" / "GameFont.ttf",
                               content / "fonts" / "GameFont.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    Paths::SetContentDir(content);
    device = RenderDevice::CreateOffscreen(kWidth, kHeight);
    UiSystem::Install();
    Object& cam = Active().CreateObject("Main Camera");
    cam.AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    canvasObject = &Active().CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    UiSystem::Instance().ReleaseAll();
    SceneManager::Instance().Reset();
    FontLibrary::Instance().Clear();
    device.reset();
    std::filesystem::remove_all(content);
  }

  Scene& Active() { return SceneManager::Instance().Active(); }

  // A widget object under `parent` (the canvas by default) with a rect placed
  // by its centre in reference pixels from the bottom-left of the parent.
  Object& Widget(const char* name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
    Object& o = Active().CreateObject(name, parent ? parent : canvasObject);
    auto* r = o.AddComponent<UIRect>();
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = centre;
    r->sizeDelta = size;
    return o;
  }

  void WriteSprite(const std::string& name, const std::string& fill, int width = 100, int height = 100) {
    std::ofstream f(content / "sprites" / (name + ".svg"));
    f << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height << "\"><rect width=\"" << width << "\" height=\""
      << height << "\" fill=\"" << fill << "\"/></svg>";
  }

  void Draw() { Renderer::DrawFrame(*device); }
  // A pixel at reference coordinates (x, y from the bottom), read from the frame.
  Color PixelAt(Vec2 reference) const {
    int x = static_cast<int>(reference.x * 0.5f);
    int y = kHeight - 1 - static_cast<int>(reference.y * 0.5f);
    return device->ReadPixel(x, y);
  }
  // Screen pixels for reference pixels on this phone.
  static Vec2 Screen(Vec2 reference) { return reference * 0.5f; }

  std::filesystem::path content;
  std::unique_ptr<RenderDevice> device;
  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

inline bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) <= 0.02f && std::fabs(a.g - b.g) <= 0.02f && std::fabs(a.b - b.b) <= 0.02f;
}

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
