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
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"

// A small off-screen device (108 × 192, a 9:16 phone at a tenth of the size),
// a main camera at the origin with orthographic size 5 (19.2 pixels per unit),
// and a content folder of its own for sprite fixtures.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 108;
  static constexpr int kHeight = 192;
  static constexpr Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};

  void SetUp() override {
    SceneManager::Instance().Reset();
    Time::Reset();
    Log::Clear();
    content = std::filesystem::temp_directory_path() /
              ("tapway-render-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(content / "sprites");
    Paths::SetContentDir(content);
    device = RenderDevice::CreateOffscreen(kWidth, kHeight);
    Object& cam = Active().CreateObject("Main Camera");
    cam.transform.SetPosition({0.0f, 0.0f, -10.0f});
    camera = cam.AddComponent<Camera>();
    camera->backgroundColor = kBackground;
  }
  void TearDown() override {
    SceneManager::Instance().Reset();
    device.reset();
    std::filesystem::remove_all(content);
  }

  Scene& Active() { return SceneManager::Instance().Active(); }

  // A square picture in one colour, or split into a left and a right half.
  void WriteSprite(const std::string& name, const std::string& left, const std::string& right = "") {
    std::ofstream f(content / "sprites" / (name + ".svg"));
    f << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
      << "<rect x=\"0\" y=\"0\" width=\"" << (right.empty() ? 100 : 50) << "\" height=\"100\" fill=\"" << left
      << "\"/>";
    if (!right.empty()) f << "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"" << right << "\"/>";
    f << "</svg>";
  }

  void Draw() { Renderer::DrawFrame(*device); }
  // A pixel of the frame, with y counted from the top as in the picture file.
  Color Pixel(int x, int y) const { return device->ReadPixel(x, y); }

  std::filesystem::path content;
  std::unique_ptr<RenderDevice> device;
  Camera* camera = nullptr;
};

inline bool NearWithin(Color a, Color b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

inline bool Near(Color a, Color b) { return NearWithin(a, b, 0.02f); }

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
