/*
 * Reads a level's JSON description, answers the solver's questions about it and stores measured
 * results in the same file. Read validates the number and mode and collects start ranges and
 * taught mechanics. The path it keeps lets WriteMeasured load the file again and lets InputPath
 * find the solution beside it. Failures return an empty optional or false, with the reason in the
 * error text.
 */
#include "solve/LevelDescriptionFile.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "levelrun/FinalStateHash.h"

namespace {
using ordered_json = nlohmann::ordered_json;

constexpr std::array<int, 9> kTutorialLevels{1, 2, 3, 251, 252, 301, 302, 401, 451};
constexpr int kEarlyLevels = 30;
constexpr int kEarlyMargin = 6;
constexpr int kMargin = 3;

// Parsing into ordered_json keeps the file's key order, which WriteMeasured relies on when it
// dumps the document again.
std::optional<ordered_json> ReadJson(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  try {
    return ordered_json::parse(in);
  } catch (const std::exception& e) {
    error = file.string() + ": not JSON (" + e.what() + ")";
    return std::nullopt;
  }
}

bool ReadRange(const ordered_json& j, const char* key, const std::filesystem::path& file,
               std::vector<std::pair<float, float>>& out, std::string& error) {
  const auto it = j.find(key);
  // An absent key is a success that adds nothing, so startRanges_ can hold fewer entries than the
  // level has characters.
  if (it == j.end()) return true;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    error = file.string() + ": field \"" + key + "\" must be [low, high]";
    return false;
  }
  out.emplace_back((*it)[0].get<float>(), (*it)[1].get<float>());
  return true;
}

// perUnit is the number of steps in one unit: 0.98765 with 1000 gives 0.988.
double Rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }
}  // namespace

std::optional<LevelDescriptionFile> LevelDescriptionFile::Read(const std::filesystem::path& file,
                                                               std::string& error) {
  auto j = ReadJson(file, error);
  if (!j) return std::nullopt;
  LevelDescriptionFile d;
  d.path_ = file;
  if (!j->is_object() || !j->contains("number") || !(*j)["number"].is_number_integer()) {
    error = file.string() + ": field \"number\" is missing or not a whole number";
    return std::nullopt;
  }
  d.number_ = (*j)["number"].get<int>();
  std::string mode = j->value("mode", "");
  if (mode != "sp" && mode != "coop") {
    error = file.string() + ": field \"mode\" must be \"sp\" or \"coop\"";
    return std::nullopt;
  }
  d.coop_ = mode == "coop";
  // Reading "start" before "start2" puts the first character's range ahead of the second's.
  if (!ReadRange(*j, "start", file, d.startRanges_, error)) return std::nullopt;
  if (d.coop_ && !ReadRange(*j, "start2", file, d.startRanges_, error)) return std::nullopt;
  if (j->contains("teaches") && (*j)["teaches"].is_array())
    for (const auto& t : (*j)["teaches"])
      if (t.is_string()) d.teaches_.push_back(t.get<std::string>());
  return d;
}

std::string LevelDescriptionFile::SceneName() const {
  char name[32];
  // Numbers are padded to at least three digits: 7 gives Level007, or LevelCoop007 in co-op.
  std::snprintf(name, sizeof name, coop_ ? "LevelCoop%03d" : "Level%03d", number_);
  return name;
}

std::filesystem::path LevelDescriptionFile::InputPath() const {
  std::filesystem::path p = path_;
  return p.replace_extension(".input");
}

bool LevelDescriptionFile::IsTutorial() const {
  // Co-op levels have their own numbering, so co-op level 1 must not match the list.
  if (coop_) return false;
  for (int n : kTutorialLevels)
    if (n == number_) return true;
  return false;
}

int LevelDescriptionFile::RequiredMargin() const {
  // Single-player level 30 needs 6 frames, 31 needs 3 and 251 needs 6 as a tutorial; co-op level 5
  // needs 3.
  return IsTutorial() || (!coop_ && number_ <= kEarlyLevels) ? kEarlyMargin : kMargin;
}

std::optional<ActionFamily> LevelDescriptionFile::TaughtFamily() const {
  static const std::map<std::string, ActionFamily> families{
      {"start_drag", ActionFamily::StartDrag},
      {"tap_sign", ActionFamily::SignTap},
      {"spintop", ActionFamily::Top},
      {"swipe_sign", ActionFamily::SignSwipe},
      {"swipe_move_sign", ActionFamily::SignSwipeMove},
      {"swipe_sticky_sign", ActionFamily::SignSwipeSticky},
      {"water", ActionFamily::Water},
      {"grappling_hook", ActionFamily::Hook},
      {"rotating_sign", ActionFamily::RotatingSign},
      {"sticky_sign", ActionFamily::StickySign},
      {"teleporter", ActionFamily::Teleporter}};
  // The first entry with a known family wins; names not in the map are passed over.
  for (const std::string& t : teaches_)
    if (auto it = families.find(t); it != families.end()) return it->second;
  return std::nullopt;
}

bool LevelDescriptionFile::WriteMeasured(const MarginReport& report, std::string& error) const {
  auto j = ReadJson(path_, error);
  if (!j) return false;
  // Starts from the existing object so that keys not set below survive; a "measured" of another
  // type is replaced.
  ordered_json measured =
      j->contains("measured") && (*j)["measured"].is_object() ? (*j)["measured"] : ordered_json::object();
  measured["actions"] = report.actions;
  measured["narrowestWindow"] = report.narrowestWindow;
  measured["noiseSuccess"] = Rounded(report.NoiseSuccess(), 1000.0);
  measured["seconds"] = Rounded(report.seconds, 100.0);
  measured["finalHash"] = FinalStateHash::Hex(report.finalHash);
  (*j)["measured"] = measured;
  // Opening empties the file, so this has to come after the document is read and updated in
  // memory. A failed open also shows up in the check after the write.
  std::ofstream out(path_);
  out << j->dump(2) << '\n';
  if (!out) {
    error = path_.string() + ": cannot be written";
    return false;
  }
  return true;
}
