/*
 * Builds a level's scene as JSON from its description. BuildScene appends objects in a fixed
 * order: camera, top and bottom edges, optional walls, one or two characters, the elements, then
 * the interface. Placed makes the shape that templated objects share, and Element adds what the
 * description overrides, reading the template file for the depth and component type that the
 * description doesn't carry.
 */
#include "SceneBuilder.h"

#include <cmath>
#include <fstream>

namespace {
using Json = nlohmann::ordered_json;

constexpr double kBottomY = -5.0;
constexpr double kWallX = 2.6;
constexpr double kWallPiece = 4.0;  // height of one wall_side picture

// Positions are written rounded to 1e-4 so the text is the same on every machine.
double Round4(double v) {
  double r = std::round(v * 10000.0) / 10000.0;
  // -0.00003 scales to -0.3 and rounds to negative zero, which compares equal to 0 and so leaves
  // as plain 0.0.
  return r == 0 ? 0.0 : r;  // no "-0"
}

Json Position(double x, double y, double z) { return Json::array({Round4(x), Round4(y), Round4(z)}); }

Json Placed(const std::string& templ, const std::string& name, double x, double y, double z) {
  Json o;
  o["template"] = templ;
  if (!name.empty()) o["name"] = name;
  o["transform"]["position"] = Position(x, y, z);
  return o;
}

double TemplateZ(const std::filesystem::path& templatesDir, const std::string& templ) {
  // Exceptions are off, so a missing or malformed template parses to a discarded value, fails
  // is_object() and ends at the default depth 1.0.
  Json t = Json::parse(std::ifstream(templatesDir / (templ + ".json")), nullptr, false);
  if (t.is_object() && t.contains("transform") && t["transform"].contains("position"))
    return t["transform"]["position"][2].get<double>();
  return 1.0;
}

// The type of the template's first component: the element's own behaviour.
std::string TemplateComponent(const std::filesystem::path& templatesDir, const std::string& templ) {
  Json t = Json::parse(std::ifstream(templatesDir / (templ + ".json")), nullptr, false);
  if (t.is_object() && t.contains("components") && !t["components"].empty())
    return t["components"][0].value("type", std::string());
  return {};
}

Json Camera() {
  Json cam;
  cam["name"] = "Main Camera";
  cam["transform"]["position"] = Position(0, 0, -100);
  cam["components"] =
      Json::array({Json{{"type", "Camera"}, {"orthographicSize", 5}, {"backgroundColor", "#dceef0"}},
                   Json{{"type", "CameraMovement"}}});
  return cam;
}

void AddWalls(Json& objects, const LevelDescription& level) {
  int n = 0;
  // y is a piece's centre, so the test looks at its lower edge. With TopY() at 5 the centres are
  // -3, 1 and 5; the next piece would start at 7, so the loop stops. The last piece may reach past
  // the top.
  for (double y = kBottomY + kWallPiece / 2; y - kWallPiece / 2 < level.TopY(); y += kWallPiece, ++n)
    for (int side : {-1, 1})
      objects.push_back(Placed("wall_side", (side < 0 ? "WallLeft" : "WallRight") + std::to_string(n),
                               side * kWallX, y, 2));
}

Json Element(const LevelElement& e, const std::filesystem::path& templatesDir) {
  Json o = Placed(e.templ, e.id, e.x, e.y, TemplateZ(templatesDir, e.templ));
  if (e.rotation != 0) o["transform"]["rotation"] = Round4(e.rotation);
  // scaleX alone decides: at zero or below, neither axis is written and the template's scale
  // stays.
  if (e.scaleX > 0) o["transform"]["scale"] = Position(e.scaleX, e.scaleY, 1);
  if (!e.fields.empty()) {
    Json c;
    // The override has to name the component it changes, so the type comes from the template and
    // the differing fields follow it.
    c["type"] = TemplateComponent(templatesDir, e.templ);
    for (const auto& [k, v] : e.fields.items()) c[k] = v;
    o["components"] = Json::array({c});
  }
  return o;
}
}  // namespace

Json BuildScene(const LevelDescription& level, const std::filesystem::path& templatesDir) {
  bool coop = level.mode == "coop";
  Json objects = Json::array();
  objects.push_back(Camera());
  objects.push_back(Placed("side_top", "", 0, level.TopY(), 2));
  objects.push_back(Placed("side_bottom", "", 0, kBottomY, 2));
  if (level.walls) AddWalls(objects, level);
  double start = (level.startMin + level.startMax) / 2;
  if (coop) {
    objects.push_back(Placed("player_coop1", "Player", start, kCharacterStartY, 0));
    // The second character mirrors the first: opposite height, turned by 180 degrees, centred in
    // its own start range.
    Json p2 = Placed("player_coop2", "Player2", (level.start2Min + level.start2Max) / 2, -kCharacterStartY, 0);
    p2["transform"]["rotation"] = 180;
    objects.push_back(p2);
  } else {
    objects.push_back(Placed("player_single", "Player", start, kCharacterStartY, 0));
  }
  for (const LevelElement& e : level.elements) objects.push_back(Element(e, templatesDir));
  if (coop) {
    Json ui;
    ui["template"] = "level_interface_coop";
    ui["components"] = Json::array({Json{{"type", "GameInterface"}, {"levelFinish", "level_finish_coop"}}});
    objects.push_back(ui);
  } else {
    objects.push_back(Json{{"template", "level_interface"}});
  }
  Json scene;
  scene["objects"] = objects;
  return scene;
}
