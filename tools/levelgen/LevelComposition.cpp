/*
 * Checks a level's layout by comparing boxes in world units. The constructor loads the templates
 * once; Check then turns each element into a piece with a footprint and runs three tests that
 * append to one list of faults. The characters at rest join the pieces only after the playfield
 * and interface tests, so just the overlap test meets them. The tests leave a fault's file name
 * empty and Check fills it in at the end.
 */
#include "LevelComposition.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {
using Json = nlohmann::ordered_json;

// Half of the 0.5 width comes off the wall's centre: 2.6 - 0.25 = 2.35, slightly wider than the
// 2.3 used without walls.
constexpr double kWallInnerFace = 2.35;  // walls stand at x = +-2.6 and are 0.5 wide
constexpr double kCharacterRadius = 0.3;

// The phones the levels must read on: 16:9, and the tall 19.5:9 and 20:9 that see more.
const PhoneScreen kScreens[] = {{1080, 1920}, {1080, 2340}, {1080, 2400}};

// The levels whose interface shows the tutorial text until the character is on its way.
constexpr int kTutorialLevels[] = {1, 2, 3, 251, 252, 301, 302, 401, 451};

// Parsing runs with exceptions off, so a file that cannot be opened or is not JSON gives a
// discarded value. That is no object either, and the one test below catches all three cases.
Json ReadJson(const std::filesystem::path& file) {
  Json j = Json::parse(std::ifstream(file), nullptr, false);
  if (!j.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
  return j;
}

// How far the frame piece's solid box reaches from its centre.
double HalfHeightOfFrame(const Json& templ) { return templ["collider"]["size"][1].get<double>() / 2; }

std::string Figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Both axes must pass the tolerance. Boxes that share 0.30 in x but only 0.04 in y do not overlap
// at a tolerance of 0.05, nor do boxes that merely touch.
bool Overlaps(const WorldBox& a, const WorldBox& b, double tolerance) {
  return a.OverlapX(b) > tolerance && a.OverlapY(b) > tolerance;
}
}  // namespace

LevelComposition::LevelComposition(const std::filesystem::path& templatesDir)
    : templatesDir_(templatesDir), widgets_(InterfaceAreas::Read(templatesDir)) {
  for (const auto& entry : std::filesystem::directory_iterator(templatesDir))
    if (entry.path().extension() == ".json")
      templates_[entry.path().stem().string()] = ReadJson(entry.path());
  // CheckPlayfield takes the frame pieces as centred on the level's bottom and top edges, so half
  // their height is what they take from the field. Without either template, at() throws and no
  // checker is built.
  bottomEdge_ = HalfHeightOfFrame(templates_.at("side_bottom"));
  topEdge_ = HalfHeightOfFrame(templates_.at("side_top"));
}

// Pieces keep the order of level.elements, and the field text, such as "elements[3].at", is the
// path ReadDescription uses in its own errors.
std::vector<LevelComposition::Piece> LevelComposition::PlaceAll(const LevelDescription& level) const {
  std::vector<Piece> pieces;
  for (size_t i = 0; i < level.elements.size(); ++i) {
    const LevelElement& e = level.elements[i];
    auto templ = templates_.find(e.templ);
    if (templ == templates_.end()) throw std::runtime_error("unknown template " + e.templ);
    pieces.push_back(
        {e.id, e.templ, "elements[" + std::to_string(i) + "].at", FootprintOf(e, templ->second)});
  }
  return pieces;
}

std::vector<CompositionFault> LevelComposition::Check(const LevelDescription& level,
                                                      const std::string& file) const {
  std::vector<Piece> pieces = PlaceAll(level);
  std::vector<CompositionFault> faults;
  CheckPlayfield(level, pieces, faults);
  CheckInterface(level, pieces, faults);
  // The characters at rest before the launch count as pictures too.
  double r = kCharacterRadius, start = (level.startMin + level.startMax) / 2;
  // The character stands at the middle of its start range: for -1..1 the box runs from (-0.3,
  // -4.4) to (0.3, -3.8). The footprint's flags stay false, so no exemption applies to it.
  pieces.push_back({"Player",
                    "the character",
                    "start",
                    {{start - r, kCharacterStartY - r, start + r, kCharacterStartY + r}}});
  if (level.mode == "coop") {
    double start2 = (level.start2Min + level.start2Max) / 2;
    pieces.push_back({"Player2",
                      "the second character",
                      "start2",
                      {{start2 - r, -kCharacterStartY - r, start2 + r, -kCharacterStartY + r}}});
  }
  CheckOverlaps(pieces, faults);
  for (CompositionFault& f : faults) f.file = file;
  return faults;
}

void LevelComposition::CheckPlayfield(const LevelDescription& level, const std::vector<Piece>& pieces,
                                      std::vector<CompositionFault>& faults) const {
  double side = level.walls ? kWallInnerFace : kPlayfieldHalfWidth;
  // One screen spans y -5 to 5, so frame pieces reaching in by 0.5 would leave -4.5 to 4.5. There
  // is no tolerance here, but a box that just touches a limit passes.
  WorldBox field{-side, level.BottomY() + bottomEdge_, side, level.TopY() - topEdge_};
  for (const Piece& p : pieces) {
    if (p.footprint.decoration) continue;  // waits off screen until it slides in
    const WorldBox& b = p.footprint.box;
    std::string where;
    // Each later test replaces the text of an earlier one, so a piece gives at most one fault even
    // when it leaves the field on several sides.
    if (b.left < field.left)
      where = "reaches x " + Figure(b.left) + ", left of the playfield's " + Figure(field.left);
    if (b.right > field.right)
      where = "reaches x " + Figure(b.right) + ", right of the playfield's " + Figure(field.right);
    if (b.bottom < field.bottom)
      where = "reaches y " + Figure(b.bottom) + ", into the bottom side at " + Figure(field.bottom);
    if (b.top > field.top)
      where = "reaches y " + Figure(b.top) + ", into the top side at " + Figure(field.top);
    if (!where.empty()) faults.push_back({"", p.id, p.field, p.templ + " " + where});
  }
}

std::vector<const char*> LevelComposition::WidgetsAtStart(const LevelDescription& level,
                                                          const std::vector<Piece>& pieces) {
  bool enemies = false;
  for (const Piece& p : pieces) enemies = enemies || p.footprint.enemy;
  std::vector<const char*> roles{"pause button"};
  // Co-op levels count from 1 too, so without this return co-op level 1 would match the tutorial
  // list below.
  if (level.mode != "sp") return roles;
  roles.push_back("slow motion button");
  if (enemies) roles.push_back("shield button");
  if (std::find(std::begin(kTutorialLevels), std::end(kTutorialLevels), level.number) !=
      std::end(kTutorialLevels))
    roles.push_back("tutorial text");
  return roles;
}

void LevelComposition::CheckInterface(const LevelDescription& level, const std::vector<Piece>& pieces,
                                      std::vector<CompositionFault>& faults) const {
  // One fault per element and widget, naming every screen on which it shows.
  std::map<std::pair<size_t, std::string>, std::string> screensOf;
  // Remembers the order in which the pairs were found, since the map sorts by its key. The faults
  // come out in this order.
  std::vector<std::pair<size_t, std::string>> order;
  for (const PhoneScreen& screen : kScreens)
    for (const char* role : WidgetsAtStart(level, pieces)) {
      // Camera height 0 is the middle of the first screen, so only elements near the start of a
      // tall level can lie under a widget.
      WorldBox covered = widgets_.Covers(widgets_.Find(role), screen, 0);
      for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].footprint.decoration || !Overlaps(pieces[i].footprint.box, covered, kOverlapTolerance))
          continue;
        auto key = std::make_pair(i, std::string(role));
        std::string& screens = screensOf[key];
        // An empty text means this pair is new, so the key must be stored before the screen's name
        // is added. Otherwise the pair would never reach the list of faults.
        if (screens.empty()) order.push_back(key);
        screens += (screens.empty() ? "" : ", ") + screen.Name();
      }
    }
  for (const auto& key : order) {
    const Piece& p = pieces[key.first];
    faults.push_back({"", p.id, p.field,
                      p.templ + " lies under the " + key.second + " (" + widgets_.Find(key.second).path +
                          ") when the level starts, on " + screensOf[key]});
  }
}

void LevelComposition::CheckOverlaps(const std::vector<Piece>& pieces,
                                     std::vector<CompositionFault>& faults) const {
  // With j below i each pair is met once, and a is the later piece.
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      const Piece& a = pieces[i];
      const Piece& b = pieces[j];
      if (a.footprint.decoration || b.footprint.decoration || a.footprint.area || b.footprint.area) continue;
      const WorldBox &ba = a.footprint.box, &bb = b.footprint.box;
      if (!Overlaps(ba, bb, kOverlapTolerance)) continue;
      // Blames an element rather than a character, so the fault points at an "at" field.
      // Characters come last in the list, so against an element the character is a. The two
      // characters rest 8.2 apart in height and never meet here.
      const Piece& named = a.field == "start" || a.field == "start2" ? b : a;
      const Piece& other = &named == &a ? b : a;
      faults.push_back({"", named.id, named.field,
                        named.templ + " is drawn over " + other.id + " (" + other.templ + ") by " +
                            Figure(ba.OverlapX(bb)) + " x " + Figure(ba.OverlapY(bb))});
    }
}
