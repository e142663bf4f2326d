/*
 * Generates benchmark scenes as JSON files and starts a headless engine that can load them.
 * WriteGridLevel lays out the camera, boxes and player, naming two components by the strings that
 * RegisterBenchComponents registers. Those components then move the boxes and the player frame by
 * frame. BenchContentDir prepares the sprites and both standard levels in a temporary folder,
 * which StartBenchEngine uses as its content folder.
 */
#include "BenchLevel.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlatformComponents.h"

int BenchCharacter::entered = 0;
int BenchCharacter::climbFrames = 0;

void BenchShuttle::Start() { startX_ = GetTransform().GetLocalPosition().x; }

void BenchShuttle::Update() {
  Transform& t = GetTransform();
  t.SetLocalRotation(t.GetLocalRotation() + 30.0f * Time::deltaTime);
  offset_ += sense_ * 0.2f * Time::deltaTime;
  // The clamp matters as much as the reversal. If a long frame overshot to 0.15 and the value
  // stayed there, a short next step back would still be above 0.1 and flip the direction again,
  // pushing the box outwards.
  if (offset_ > 0.1f || offset_ < -0.1f) {
    offset_ = std::fmax(-0.1f, std::fmin(0.1f, offset_));
    sense_ = -sense_;
  }
  Vec3 p = t.GetLocalPosition();
  t.SetLocalPosition({startX_ + offset_, p.y, p.z});
}

void BenchCharacter::Update() {
  Vec3 p = GetTransform().GetLocalPosition();
  // The bottom of the climb is taken on the first update, before any movement, so a restart of the
  // climb returns to the height the scene gave.
  if (frame_ == 0) startY_ = p.y;
  ++frame_;
  float y = p.y + 1.8f * Time::deltaTime;
  // Testing for a positive count first also avoids a modulo by zero. With climbFrames at 600 and
  // 1/60 s steps, the character rises almost 18 units before it drops back to startY_.
  if (climbFrames > 0 && frame_ % climbFrames == 0) y = startY_;
  GetTransform().SetLocalPosition({1.5f * std::sin(0.05f * frame_), y, p.z});
}

void RegisterBenchComponents() {
  RegisterComponent<BenchShuttle>("BenchShuttle");
  RegisterComponent<BenchCharacter>("BenchCharacter");
}

namespace {
using nlohmann::json;

json Picture(const char* sprite, double width, double height) {
  return {{"sprite", sprite}, {"width", width}, {"height", height}};
}

// The two end markers and the line of a box's ±0.1 shuttle, drawn under it.
void AddTrack(json& objects, int i, float x, float y) {
  for (float end : {-0.1f, 0.1f})
    objects.push_back({{"name", "Marker" + std::to_string(i)},
                       {"transform", {{"position", {x + end, y, 2}}}},
                       {"sprite", Picture("bench_box", 0.1, 0.1)}});
  objects.push_back({{"name", "Line" + std::to_string(i)},
                     {"transform", {{"position", {x, y, 2}}}},
                     {"sprite", Picture("bench_box", 0.2, 0.02)}});
}
}  // namespace

std::filesystem::path WriteGridLevel(const std::filesystem::path& dir, const GridLevel& level) {
  json objects = json::array();
  // The JSON library turns a brace list of string-led pairs into an object and other lists into
  // arrays, so the extra braces under "components" make an array holding one object.
  objects.push_back({{"name", "Main Camera"},
                     {"transform", {{"position", {0, 5, -10}}}},
                     {"components", {{{"type", "Camera"}, {"orthographicSize", 8}}}}});
  for (int i = 0; i < level.boxes; ++i) {
    // Integer division picks the row and the remainder the column: box 10 is in column 1 of row 1,
    // at (-1.5, 0.6).
    float x = -2.0f + 0.5f * (i % 9), y = 0.6f * (i / 9);
    json box = {{"name", "Box" + std::to_string(i)},
                {"transform", {{"position", {x, y}}}},
                {"sprite", Picture("bench_box", 0.5, 0.5)},
                {"collider", {{"shape", "box"}, {"size", {0.5, 0.5}}, {"isTrigger", true}}}};
    // This has to come before push_back, which stores a copy of the box.
    if (level.moving) box["components"] = {{{"type", "BenchShuttle"}}};
    objects.push_back(box);
    if (level.tracks) AddTrack(objects, i, x, y);
  }
  objects.push_back({{"name", "Player"},
                     {"tag", "Player"},
                     {"transform", {{"position", {0, -1}}}},
                     {"sprite", Picture("bench_player", 0.3, 0.3)},
                     {"collider", {{"shape", "circle"}, {"radius", 0.15}}},
                     {"body", json::object()},
                     {"components", {{{"type", "BenchCharacter"}}}}});
  std::filesystem::create_directories(dir / "scenes");
  auto file = dir / "scenes" / (level.name + ".json");
  // The unnamed stream closes at the end of this statement, so the scene is flushed before its
  // path is returned.
  std::ofstream(file) << json{{"objects", objects}}.dump(1);
  return file;
}

std::filesystem::path WriteBenchLevel(const std::filesystem::path& dir, bool moving) {
  GridLevel level;
  level.name = moving ? "BenchMoving" : "BenchStill";
  level.moving = moving;
  return WriteGridLevel(dir, level);
}

const std::filesystem::path& BenchContentDir() {
  // The static initialiser runs on the first call only; later calls return the same path without
  // rewriting the files.
  static std::filesystem::path dir = [] {
    std::filesystem::path d = std::filesystem::temp_directory_path() / "tapway_bench_content";
    std::filesystem::create_directories(d / "sprites");
    std::ofstream(d / "sprites" / "bench_box.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10' rx='2' "
           "fill='#3c8dde'/></svg>";
    std::ofstream(d / "sprites" / "bench_player.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><circle cx='5' cy='5' r='5' "
           "fill='#ffb400'/></svg>";
    WriteBenchLevel(d, true);
    WriteBenchLevel(d, false);
    return d;
  }();
  return dir;
}

void StartBenchEngine(bool drawing) {
  static bool registered = false;
  // Components are registered once per process, though benchmarks start and stop the engine
  // repeatedly.
  if (!registered) {
    RegisterPlatformComponents();
    RegisterBenchComponents();
    registered = true;
  }
  Log::SetEcho(false);
  Engine::Setup setup;
  setup.headless = true;
  setup.drawing = drawing;
  setup.width = 1080;  // a tall phone, as the fixture levels are drawn
  setup.height = 2340;
  setup.contentDir = BenchContentDir().string();
  setup.dataDir = (std::filesystem::temp_directory_path() / "tapway_bench_data").string();
  std::string error;
  if (!Engine::Start(setup, error)) throw std::runtime_error(error);
}
