/*
 * Works out the rectangle a level element takes up in the world from its own fields and its
 * template's JSON. Small lookups fetch a size, a scale or a field, and FootprintOf combines them
 * in a fixed order: size times scale, then turning, then centring on the element, then stretching
 * along its track. Missing data falls back to zero size, scale 1 or no movement.
 */
#include "ElementFootprint.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {
using Json = nlohmann::ordered_json;

constexpr double kPi = 3.14159265358979323846;

// The sprite's width or height comes first, then the collider's size, then twice its radius. With
// none of these the result is 0 for that axis.
double WidthOf(const Json& templ, int axis) {
  if (templ.contains("sprite")) {
    const Json& s = templ["sprite"];
    const char* key = axis == 0 ? "width" : "height";
    if (s.contains(key) && s[key].is_number()) return s[key].get<double>();
  }
  if (templ.contains("collider")) {
    const Json& c = templ["collider"];
    if (c.contains("size") && c["size"].is_array()) return c["size"][axis].get<double>();
    if (c.contains("radius") && c["radius"].is_number()) return 2 * c["radius"].get<double>();
  }
  return 0;
}

double TemplateScale(const Json& templ, int axis) {
  if (templ.contains("transform") && templ["transform"].contains("scale"))
    return templ["transform"]["scale"][axis].get<double>();
  return 1;
}

const Json& FirstComponent(const Json& templ) {
  // Static, so the returned reference stays valid when the template has no components.
  static const Json kNone = Json::object();
  if (templ.contains("components") && templ["components"].is_array() && !templ["components"].empty())
    return templ["components"][0];
  return kNone;
}

// The element's own value of a field, else the template's.
const Json* FieldOf(const LevelElement& e, const Json& component, const char* key) {
  // An element's value hides the template's even when its type is wrong: a text in "pos1" makes
  // NumberField return 0 instead of falling back.
  if (e.fields.contains(key)) return &e.fields[key];
  if (component.contains(key)) return &component[key];
  return nullptr;
}

double NumberField(const LevelElement& e, const Json& component, const char* key) {
  const Json* v = FieldOf(e, component, key);
  return v && v->is_number() ? v->get<double>() : 0;
}

bool TextFieldIs(const LevelElement& e, const Json& component, const char* key, const char* value) {
  const Json* v = FieldOf(e, component, key);
  return v && v->is_string() && v->get<std::string>() == value;
}

// Spinning pictures are drawn round, so their box does not grow as they turn.
bool Spins(const LevelElement& e, const Json& component) {
  std::string type = component.value("type", std::string());
  if (type == "Spin") return true;
  const Json* rotation = FieldOf(e, component, "rotation");
  return type == "DirectionField" && rotation && rotation->is_boolean() && rotation->get<bool>();
}
}  // namespace

double WorldBox::OverlapX(const WorldBox& o) const {
  // Spans 0 to 2 and 1.5 to 3 give 2 - 1.5 = 0.5; spans 0 to 1 and 1.5 to 3 give -0.5, the gap.
  // Touching edges give 0.
  return std::min(right, o.right) - std::max(left, o.left);
}
double WorldBox::OverlapY(const WorldBox& o) const {
  return std::min(top, o.top) - std::max(bottom, o.bottom);
}

ElementFootprint FootprintOf(const LevelElement& e, const Json& templ) {
  const Json& component = FirstComponent(templ);
  double w = WidthOf(templ, 0) * (e.scaleX > 0 ? e.scaleX : TemplateScale(templ, 0));
  double h = WidthOf(templ, 1) * (e.scaleY > 0 ? e.scaleY : TemplateScale(templ, 1));
  if (e.rotation != 0 && !Spins(e, component)) {
    double a = e.rotation * kPi / 180;
    double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    // The upright box around the turned one: 2 x 1 at 90 degrees becomes 1 x 2. The pair is built
    // first because both results need the old w and h.
    std::tie(w, h) = std::make_pair(w * c + h * s, w * s + h * c);
  }
  ElementFootprint f;
  f.box = {e.x - w / 2, e.y - h / 2, e.x + w / 2, e.y + h / 2};
  double up = NumberField(e, component, "pos1"), down = NumberField(e, component, "pos2");
  bool vertical = TextFieldIs(e, component, "moveDirection", "Vertical") ||
                  TextFieldIs(e, component, "direction", "Vertical");
  // Without a "Vertical" direction the track counts as horizontal. A box from 2.5 to 3.5 with pos1
  // = 2 and pos2 = 1 sweeps from 1.5 to 5.5.
  if (vertical) {
    f.box.top += up;
    f.box.bottom -= down;
  } else {
    f.box.right += up;
    f.box.left -= down;
  }
  std::string type = component.value("type", std::string());
  f.decoration = type == "Events";
  f.area = type == "FreeMovementArea";
  f.enemy = templ.value("tag", std::string()) == "Enemy";
  return f;
}
