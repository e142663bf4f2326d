#include "BenchLevel.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Time.h"

int BenchCharacter::entered = 0;

void BenchShuttle::Start() { startX_ = GetTransform().GetLocalPosition().x; }

void BenchShuttle::Update() {
  Transform& t = GetTransform();
  t.SetLocalRotation(t.GetLocalRotation() + 30.0f * Time::deltaTime);
  offset_ += sense_ * 0.2f * Time::deltaTime;
  if (offset_ > 0.1f || offset_ < -0.1f) {
    offset_ = std::fmax(-0.1f, std::fmin(0.1f, offset_));
    sense_ = -sense_;
  }
  Vec3 p = t.GetLocalPosition();
  t.SetLocalPosition({startX_ + offset_, p.y, p.z});
}

void BenchCharacter::Update() {
  Vec3 p = GetTransform().GetLocalPosition();
  ++frame_;
  GetTransform().SetLocalPosition({1.5f * std::sin(0.05f * frame_), p.y + 1.8f * Time::deltaTime, p.z});
}

void RegisterBenchComponents() {
  RegisterComponent<BenchShuttle>("BenchShuttle");
  RegisterComponent<BenchCharacter>("BenchCharacter");
}

std::filesystem::path WriteBenchLevel(const std::filesystem::path& dir, bool moving) {
  using nlohmann::json;
  json objects = json::array();
  objects.push_back({{"name", "Main Camera"},
                     {"transform", {{"position", {0, 5, -10}}}},
                     {"components", {{{"type", "Camera"}, {"orthographicSize", 8}}}}});
  for (int i = 0; i < 300; ++i) {
    json box = {{"name", "Box" + std::to_string(i)},
                {"transform", {{"position", {-2.0f + 0.5f * (i % 9), 0.6f * (i / 9)}}}},
                {"sprite", {{"sprite", "bench_box"}, {"width", 0.5}, {"height", 0.5}}},
                {"collider", {{"shape", "box"}, {"size", {0.5, 0.5}}, {"isTrigger", true}}}};
    if (moving) box["components"] = {{{"type", "BenchShuttle"}}};
    objects.push_back(box);
  }
  objects.push_back({{"name", "Player"},
                     {"tag", "Player"},
                     {"transform", {{"position", {0, -1}}}},
                     {"sprite", {{"sprite", "bench_player"}, {"width", 0.3}, {"height", 0.3}}},
                     {"collider", {{"shape", "circle"}, {"radius", 0.15}}},
                     {"body", json::object()},
                     {"components", {{{"type", "BenchCharacter"}}}}});
  std::filesystem::create_directories(dir / "scenes");
  auto file = dir / "scenes" / (moving ? "BenchMoving.json" : "BenchStill.json");
  std::ofstream(file) << json{{"objects", objects}}.dump(1);
  return file;
}
