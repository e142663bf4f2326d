#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solve/LevelSolver.h"
#include "solve/MarginProof.h"

// What the solver reads from a level's description, and the one key it
// writes back ("measured"), keeping every other key and its order.
class LevelDescriptionFile {
 public:
  // Reads `file`; on failure `error` names the file and the field.
  static std::optional<LevelDescriptionFile> Read(const std::filesystem::path& file, std::string& error);

  const std::filesystem::path& Path() const { return path_; }
  int Number() const { return number_; }
  bool Coop() const { return coop_; }
  std::string SceneName() const;
  std::filesystem::path InputPath() const;  // the solution beside the description
  const std::vector<std::pair<float, float>>& StartRanges() const { return startRanges_; }
  const std::vector<std::string>& Teaches() const { return teaches_; }

  // The nine single-player levels whose tutorial text names a new mechanic.
  bool IsTutorial() const;
  // Frames each action must tolerate either way: more in the first levels and the tutorials.
  int RequiredMargin() const;
  // The action family a tutorial's mechanic stands for; none when the mechanic needs no input of its own.
  std::optional<ActionFamily> TaughtFamily() const;

  bool WriteMeasured(const MarginReport& report, std::string& error) const;

 private:
  std::filesystem::path path_;
  int number_ = 0;
  bool coop_ = false;
  std::vector<std::pair<float, float>> startRanges_;
  std::vector<std::string> teaches_;
};
