/*
 * Turns one JSON level file into a LevelDescription, or throws a DescriptionError at the first
 * fault found. Reader holds the file name and the checks shared by the fields, so that each error
 * can name its place. The order of reading matters: mode decides the range of number and whether
 * start2 is needed, while screens and walls set the limits the elements are tested against. Keys
 * that are not looked up here are ignored without an error.
 */
#include "LevelDescription.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

namespace {
using Json = nlohmann::ordered_json;

// In its methods `path` is the prefix of the field's name in errors: "elements[2]." with key "id"
// reports "elements[2].id". It is empty for top-level fields.
struct Reader {
  std::string file;

  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw DescriptionError(file, field, what);
  }
  // The contains test must come first, because operator[] on a const object may not be used with a
  // missing key. The result refers into the document and lives only as long as it does.
  const Json& Need(const Json& o, const std::string& key, const std::string& path) const {
    if (!o.contains(key)) Fail(path + key, "missing");
    return o[key];
  }
  // Both ends of the range are allowed.
  int Int(const Json& o, const std::string& key, const std::string& path, int lo, int hi) const {
    const Json& v = Need(o, key, path);
    if (!v.is_number_integer()) Fail(path + key, "must be an integer");
    int n = v.get<int>();
    if (n < lo || n > hi) Fail(path + key, "must lie in " + std::to_string(lo) + ".." + std::to_string(hi));
    return n;
  }
  // Takes the value itself, not its parent and key, so that it also serves list items; `path` is
  // then the full name.
  double Number(const Json& v, const std::string& path) const {
    if (!v.is_number()) Fail(path, "must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) Fail(path, "must be finite");
    return d;
  }
  // The list must be present but may be empty; order and repeated names are kept.
  std::vector<std::string> Names(const Json& o, const std::string& key) const {
    const Json& v = Need(o, key, "");
    if (!v.is_array()) Fail(key, "must be a list of names");
    std::vector<std::string> out;
    for (const Json& s : v) {
      if (!s.is_string()) Fail(key, "must be a list of names");
      out.push_back(s.get<std::string>());
    }
    return out;
  }
  // Equal ends are allowed and fix the start to one point. As lo is not above hi, testing the two
  // outer ends covers the whole range.
  void Range(const Json& o, const std::string& key, double& lo, double& hi) const {
    const Json& v = Need(o, key, "");
    if (!v.is_array() || v.size() != 2) Fail(key, "must be [min, max]");
    lo = Number(v[0], key + "[0]");
    hi = Number(v[1], key + "[1]");
    if (lo > hi) Fail(key, "min above max");
    if (lo < -kPlayfieldHalfWidth || hi > kPlayfieldHalfWidth)
      Fail(key, "outside the playfield x in [-2.3, 2.3]");
  }
};

// Half the width of the template's picture (or collider), for the playfield test.
double HalfWidthOf(const Json& templ) {
  // The picture's width wins over the collider. Widths are halved, but a radius is already half:
  // width 1.2 gives 0.6, radius 0.4 gives 0.4.
  if (templ.contains("sprite") && templ["sprite"].contains("width"))
    return templ["sprite"]["width"].get<double>() / 2;
  if (templ.contains("collider") && templ["collider"].contains("size"))
    return templ["collider"]["size"][0].get<double>() / 2;
  if (templ.contains("collider") && templ["collider"].contains("radius"))
    return templ["collider"]["radius"].get<double>();
  // With no size known, only the element's centre is held inside the playfield.
  return 0;
}

// Scenery events wait beside the screen and slide in on their own.
bool IsScenery(const Json& templ) {
  // Only the first component counts; an "Events" component further down does not make the template
  // scenery.
  return templ.contains("components") && templ["components"].is_array() && !templ["components"].empty() &&
         templ["components"][0].value("type", std::string()) == "Events";
}

// A field of another type falls back just like a missing one, without an error.
double FieldOr(const Json& fields, const char* key, double fallback) {
  return fields.contains(key) && fields[key].is_number() ? fields[key].get<double>() : fallback;
}
}  // namespace

// Pads the number to three digits: 7 gives "Level007" in "sp" and "LevelCoop007" in "coop".
std::string LevelDescription::SceneName() const {
  char name[32];
  std::snprintf(name, sizeof name, mode == "coop" ? "LevelCoop%03d" : "Level%03d", number);
  return name;
}

LevelDescription ReadDescription(const std::filesystem::path& file,
                                 const std::filesystem::path& templatesDir) {
  Reader r{file.string()};
  Json doc;
  {
    std::ifstream in(file);
    if (!in) r.Fail("(file)", "cannot be read");
    try {
      doc = Json::parse(in);
    } catch (const Json::parse_error& e) {
      r.Fail("(file)", std::string("not JSON: ") + e.what());
    }
  }
  if (!doc.is_object()) r.Fail("(file)", "must hold one object");
  LevelDescription d;
  const Json& mode = r.Need(doc, "mode", "");
  if (!mode.is_string() || (mode != "sp" && mode != "coop")) r.Fail("mode", "must be \"sp\" or \"coop\"");
  d.mode = mode.get<std::string>();
  d.number = r.Int(doc, "number", "", 1, d.mode == "sp" ? 510 : 40);
  char stem[16];
  std::snprintf(stem, sizeof stem, "%03d", d.number);
  // Number 7 is accepted only from a file named 007, whatever its extension; 7.json fails.
  if (file.stem() != stem) r.Fail("number", "does not match the file name");
  d.chapter = r.Int(doc, "chapter", "", 1, 99);
  d.screens = r.Int(doc, "screens", "", 1, 6);
  // The second character's resting height of 4.1 lies just below the top only when the level spans
  // -5 to 5.
  if (d.mode == "coop" && d.screens != 1) r.Fail("screens", "a co-op level is one screen");
  r.Range(doc, "start", d.startMin, d.startMax);
  if (d.mode == "coop") r.Range(doc, "start2", d.start2Min, d.start2Max);
  const Json& walls = r.Need(doc, "walls", "");
  if (!walls.is_boolean()) r.Fail("walls", "must be true or false");
  d.walls = walls.get<bool>();
  d.teaches = r.Names(doc, "teaches");
  d.requires_ = r.Names(doc, "requires");

  const Json& elements = r.Need(doc, "elements", "");
  if (!elements.is_array()) r.Fail("elements", "must be a list");
  std::set<std::string> ids;
  for (size_t i = 0; i < elements.size(); ++i) {
    const Json& e = elements[i];
    std::string path = "elements[" + std::to_string(i) + "].";
    if (!e.is_object()) r.Fail(path.substr(0, path.size() - 1), "must be an object");
    LevelElement el;
    const Json& id = r.Need(e, "id", path);
    if (!id.is_string() || id.get<std::string>().empty()) r.Fail(path + "id", "must be a name");
    el.id = id.get<std::string>();
    // Insert reports false for an id already in the set. Ids become object names in the scene, so
    // they must differ.
    if (!ids.insert(el.id).second) r.Fail(path + "id", "\"" + el.id + "\" used twice");
    const Json& t = r.Need(e, "template", path);
    if (!t.is_string()) r.Fail(path + "template", "must be a template name");
    el.templ = t.get<std::string>();
    std::filesystem::path templFile = templatesDir / (el.templ + ".json");
    // A slash would lead the lookup into another folder, so such a name is refused even if the
    // file exists.
    if (el.templ.find('/') != std::string::npos || !std::filesystem::exists(templFile))
      r.Fail(path + "template", "unknown template \"" + el.templ + "\"");
    const Json& at = r.Need(e, "at", path);
    if (!at.is_array() || at.size() != 2) r.Fail(path + "at", "must be [x, y]");
    el.x = r.Number(at[0], path + "at[0]");
    el.y = r.Number(at[1], path + "at[1]");
    if (e.contains("rotation")) el.rotation = r.Number(e["rotation"], path + "rotation");
    if (e.contains("scale")) {
      const Json& sc = e["scale"];
      if (!sc.is_array() || sc.size() != 2) r.Fail(path + "scale", "must be [x, y]");
      el.scaleX = r.Number(sc[0], path + "scale[0]");
      el.scaleY = r.Number(sc[1], path + "scale[1]");
      // Zero in a LevelElement means the template's own scale, so a written scale may not be zero.
      if (el.scaleX <= 0 || el.scaleY <= 0) r.Fail(path + "scale", "must be positive");
    }
    if (e.contains("fields")) {
      // The value() lookups further down throw on anything but an object; without "fields" the
      // element keeps its empty one.
      if (!e["fields"].is_object()) r.Fail(path + "fields", "must be an object");
      el.fields = e["fields"];
    }
    Json templ = Json::parse(std::ifstream(templFile), nullptr, false);
    // An unset scale is 0 and counts as 1 here, or the picture would shrink to nothing in the
    // test.
    double half = HalfWidthOf(templ) * (el.scaleX > 0 ? el.scaleX : 1.0);
    // A moving element must stay inside along its whole track.
    bool vertical = el.fields.value("moveDirection", std::string("Horizontal")) == "Vertical" ||
                    el.fields.value("direction", std::string()) == "Vertical";
    // Both are distances from the element's x, pos1 to the right and pos2 to the left. At x 1.0
    // with half width 0.4, a pos1 of 0.8 reaches 2.2 and passes; 1.0 reaches 2.4 and fails with or
    // without walls.
    double reachRight = vertical ? 0 : FieldOr(el.fields, "pos1", 0);
    double reachLeft = vertical ? 0 : FieldOr(el.fields, "pos2", 0);
    // Walls widen the limit to 2.35, their inner face. The tiny extra lets an element that ends
    // exactly on the limit pass despite rounding.
    double limit = kPlayfieldHalfWidth + (d.walls ? 0.05 : 0) + 1e-9;
    if (!IsScenery(templ) && (el.x + reachRight + half > limit || el.x - reachLeft - half < -limit))
      r.Fail(path + "at", "outside the playfield x in [-2.3, 2.3]");
    // Tests the centre alone, for scenery too: up to 4.4 in a level of one screen, 14.4 in one of
    // two.
    if (el.y < -4.5 || el.y > d.TopY() - 0.6) r.Fail(path + "at", "outside the level's height");
    d.elements.push_back(std::move(el));
  }
  // Optional, and entries of the wrong type are skipped, leaving the 0 that stands for not
  // measured.
  if (doc.contains("measured")) {
    const Json& m = doc["measured"];
    if (!m.is_object()) r.Fail("measured", "must be an object");
    if (m.contains("actions") && m["actions"].is_number_integer()) d.measuredActions = m["actions"].get<int>();
    if (m.contains("seconds") && m["seconds"].is_number()) d.measuredSeconds = m["seconds"].get<double>();
  }
  return d;
}
