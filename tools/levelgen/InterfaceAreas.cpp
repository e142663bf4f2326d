/*
 * Reads where the level interface's widgets sit and converts those places into world rectangles
 * for a given phone. Read parses the template once, takes the widget paths from the GameInterface
 * component and stores the chain of placements leading to each widget. Covers then replays such a
 * chain from the full screen inwards, in reference pixels, and scales the result to world units.
 * The screen size enters only in Covers, so one InterfaceAreas serves many phones.
 */
#include "InterfaceAreas.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {
using Json = nlohmann::ordered_json;

// The camera's rule for tall screens: a larger view.
constexpr double kTallRatio = 1.86, kTallerRatio = 2.2;

// Returns the first component of that type, or null. The pointer leads into `object`, which must
// outlive it.
const Json* ComponentOf(const Json& object, const char* type) {
  if (!object.contains("components")) return nullptr;
  for (const Json& c : object["components"])
    if (c.value("type", std::string()) == type) return &c;
  return nullptr;
}

// A key that is absent or does not hold exactly two entries leaves `out` alone, so the defaults of
// Placement stay in force.
void ReadPair(const Json& rect, const char* key, double out[2]) {
  if (rect.contains(key) && rect[key].is_array() && rect[key].size() == 2) {
    out[0] = rect[key][0].get<double>();
    out[1] = rect[key][1].get<double>();
  }
}

InterfaceAreas::Placement PlacementOf(const Json& object) {
  InterfaceAreas::Placement p;
  if (const Json* rect = ComponentOf(object, "UIRect")) {
    ReadPair(*rect, "anchorMin", p.anchorMin);
    ReadPair(*rect, "anchorMax", p.anchorMax);
    ReadPair(*rect, "pivot", p.pivot);
    ReadPair(*rect, "anchoredPosition", p.position);
    ReadPair(*rect, "sizeDelta", p.size);
  }
  return p;
}

// Follows "Root/Child/Grandchild" from the interface's root object.
std::vector<InterfaceAreas::Placement> NestingOf(const Json& root, const std::string& path) {
  std::vector<InterfaceAreas::Placement> nesting;
  const Json* at = &root;
  // The part before the first slash stands for the root and is skipped without comparing names. A
  // path with no slash gives an empty nesting, which Covers treats as the whole screen.
  size_t from = path.find('/');
  while (from != std::string::npos) {
    size_t to = path.find('/', from + 1);
    std::string name = path.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
    const Json* next = nullptr;
    if (at->contains("children"))
      for (const Json& child : (*at)["children"])
        if (child.value("name", std::string()) == name) next = &child;
    // A broken link stops the read, since a shortened chain would yield the rectangle of a parent.
    if (!next) throw std::runtime_error("level_interface: no widget \"" + path + "\"");
    nesting.push_back(PlacementOf(*next));
    at = next;
    from = to;
  }
  return nesting;
}
}  // namespace

double PhoneScreen::HalfHeight() const {
  // The cast keeps the fraction: 1920 / 1080 in integers would be 1. The ratios 1.78, 2.17 and
  // 2.22 (1080 wide by 1920, 2340 and 2400) give 5.0, 5.5 and 6.0.
  double ratio = static_cast<double>(height) / width;
  return ratio >= kTallerRatio ? 6.0 : ratio > kTallRatio ? 5.5 : 5.0;
}

InterfaceAreas InterfaceAreas::Read(const std::filesystem::path& templatesDir) {
  std::filesystem::path file = templatesDir / "level_interface.json";
  // Parsing without exceptions turns a missing or malformed file into a discarded value, which is
  // no object and so ends in the error below.
  Json root = Json::parse(std::ifstream(file), nullptr, false);
  const Json* gameInterface = root.is_object() ? ComponentOf(root, "GameInterface") : nullptr;
  if (!gameInterface) throw std::runtime_error(file.string() + ": no GameInterface component");
  InterfaceAreas out;
  if (const Json* canvas = ComponentOf(root, "Canvas")) {
    if (canvas->contains("referenceResolution")) {
      out.referenceWidth_ = (*canvas)["referenceResolution"][0].get<double>();
      out.referenceHeight_ = (*canvas)["referenceResolution"][1].get<double>();
    }
    out.match_ = canvas->value("matchWidthOrHeight", 0.0);
  }
  for (auto [role, field] : {std::pair{"pause button", "menuButton"},
                             {"slow motion button", "slowmoButton"},
                             {"shield button", "shieldButton"},
                             {"tutorial text", "tutorial"}}) {
    if (!gameInterface->contains(field) || !(*gameInterface)[field].is_string())
      throw std::runtime_error(file.string() + ": GameInterface." + field + " is not set");
    std::string path = (*gameInterface)[field].get<std::string>();
    out.widgets_.push_back({role, path, NestingOf(root, path)});
  }
  return out;
}

const InterfaceAreas::Widget& InterfaceAreas::Find(const std::string& role) const {
  for (const Widget& b : widgets_)
    if (b.role == role) return b;
  throw std::out_of_range("no interface widget " + role);
}

WorldBox InterfaceAreas::Covers(const Widget& widget, const PhoneScreen& screen, double cameraY) const {
  // Screen pixels per reference pixel, as the canvas scales between width and height.
  double scale = std::exp((1 - match_) * std::log(screen.width / referenceWidth_) +
                          match_ * std::log(screen.height / referenceHeight_));
  // Rectangles in reference pixels from the screen's bottom-left corner.
  double min[2] = {0, 0}, max[2] = {screen.width / scale, screen.height / scale};
  for (const Placement& p : widget.nesting) {
    double span[2], lo[2], hi[2];
    for (int a = 0; a < 2; ++a) {
      // Anchors are fractions of the parent's span, and size is added to the distance between
      // them. In a parent from 0 to 1080, anchors and pivot 1, position -20 and size 100 put the
      // pivot at 1060 and the box from 960 to 1060.
      double anchorLo = min[a] + p.anchorMin[a] * (max[a] - min[a]);
      double anchorHi = min[a] + p.anchorMax[a] * (max[a] - min[a]);
      span[a] = anchorHi - anchorLo + p.size[a];
      double pivotAt = anchorLo + (anchorHi - anchorLo) * p.pivot[a] + p.position[a];
      lo[a] = pivotAt - span[a] * p.pivot[a];
      hi[a] = lo[a] + span[a];
    }
    // The finished box becomes the parent of the next placement, so the order from outermost to
    // innermost matters.
    for (int a = 0; a < 2; ++a) min[a] = lo[a], max[a] = hi[a];
  }
  // Pixels per reference pixel times world units per pixel. At scale 1 on 1080x1920 this is 10 /
  // 1920, so x 960 lands at (960 - 540) * 10 / 1920 = 2.19.
  double worldPerReference = scale * 2 * screen.HalfHeight() / screen.height;
  double centreX = screen.width / scale / 2, centreY = screen.height / scale / 2;
  return {(min[0] - centreX) * worldPerReference, cameraY + (min[1] - centreY) * worldPerReference,
          (max[0] - centreX) * worldPerReference, cameraY + (max[1] - centreY) * worldPerReference};
}
