#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ElementFootprint.h"
#include "InterfaceAreas.h"
#include "LevelDescription.h"

// One way a level does not look composed, named like a description error.
struct CompositionFault {
  std::string file, element, field, what;
  std::string Line() const { return file + ": " + field + " (" + element + "): " + what; }
};

// How a level looks on a phone: every element inside the playfield, none under
// the interface's buttons or tutorial text while the player looks the level over
// before the launch, none drawn over another. (Once the camera has stopped at the
// top, the buttons lie over the top frame piece.)
class LevelComposition {
 public:
  // Pictures may reach this far into each other (their transparent margins) without counting.
  static constexpr double kOverlapTolerance = 0.05;

  explicit LevelComposition(const std::filesystem::path& templatesDir);

  std::vector<CompositionFault> Check(const LevelDescription& level, const std::string& file) const;

 private:
  struct Piece {
    std::string id, templ, field;
    ElementFootprint footprint;
  };
  std::vector<Piece> PlaceAll(const LevelDescription& level) const;
  void CheckPlayfield(const LevelDescription& level, const std::vector<Piece>& pieces,
                      std::vector<CompositionFault>& faults) const;
  // The interface widgets over the level while the player looks it over before the launch.
  static std::vector<const char*> WidgetsAtStart(const LevelDescription& level,
                                                 const std::vector<Piece>& pieces);
  void CheckInterface(const LevelDescription& level, const std::vector<Piece>& pieces,
                      std::vector<CompositionFault>& faults) const;
  void CheckOverlaps(const std::vector<Piece>& pieces, std::vector<CompositionFault>& faults) const;

  std::filesystem::path templatesDir_;
  InterfaceAreas widgets_;
  double bottomEdge_ = 0, topEdge_ = 0;  // reach of the frame pieces into the level
  std::map<std::string, nlohmann::ordered_json> templates_;
};
