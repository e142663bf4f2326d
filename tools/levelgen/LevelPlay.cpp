// levelplay: plays level scenes with recorded inputs through the real game
// (the shared run library), and reports each frame's positions, so the level
// designer script can place elements on the path the character takes.
//
//   levelplay [--content DIR] [--scenes DIR]   then one request per line on stdin:
//   SCENE_NAME INPUT_FILE MAX_FRAMES [OBJECT,OBJECT,...|-]
// answers one line "@@ " + JSON: {"outcome": "won"|"lost"|"timeout", "frames": n, "hash": "...",
//   "next": scene, "progress": [before, after],
//   "trace": [[x, y, x2, y2, objx, objy, ...], ...]} (x2, y2 only in co-op; null for a missing object).
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "levelrun/FinalStateHash.h"
#include "levelrun/LevelRun.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "state/GameSettings.h"

namespace {
void PushPosition(nlohmann::json& row, const Object* o) {
  if (!o) {
    row.push_back(nullptr);
    row.push_back(nullptr);
    return;
  }
  auto p = o->transform.GetPosition();
  row.push_back(std::round(p.x * 10000.0) / 10000.0);
  row.push_back(std::round(p.y * 10000.0) / 10000.0);
}

std::string OutcomeWord(RunOutcome o) {
  return o == RunOutcome::Won ? "won" : o == RunOutcome::Lost ? "lost" : "timeout";
}
}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path content = TAPWAY_CONTENT_DIR;
  std::vector<std::filesystem::path> folders;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string a = argv[i];
    if (a == "--scenes") folders.emplace_back(argv[++i]);
    if (a == "--content") content = argv[++i];  // one whose scenes/ holds the level being built
  }
  std::string error;
  if (!LevelRun::Open(content, folders, error)) {
    std::cerr << "levelplay: " << error << "\n";
    return 2;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string scene, input, list;
    int maxFrames = 0;
    if (!(words >> scene >> input >> maxFrames)) continue;
    words >> list;
    std::vector<std::string> watched;
    std::stringstream names(list);
    for (std::string n; std::getline(names, n, ',');)
      if (!n.empty() && n != "-") watched.push_back(n);
    nlohmann::json trace = nlohmann::json::array();
    LevelRunOptions options;
    options.maxFrames = maxFrames;
    options.afterFrame = [&](int) {
      SceneManager& scenes = SceneManager::Instance();
      nlohmann::json row = nlohmann::json::array();
      PushPosition(row, scenes.Find("Player"));
      if (GameSettings::coopMode) PushPosition(row, scenes.Find("Player2"));
      for (const std::string& w : watched) PushPosition(row, scenes.Find(w));
      trace.push_back(row);
      return true;
    };
    LevelRunResult run = LevelRun::PlayFile(scene, input, options);
    nlohmann::json answer;
    if (!run.error.empty()) {
      answer["error"] = run.error;
    } else {
      answer["outcome"] = OutcomeWord(run.outcome);
      answer["frames"] = run.frames;
      answer["hash"] = FinalStateHash::Hex(run.finalHash);
      answer["progress"] = {run.progressBefore, run.progressAfter};
      answer["next"] = run.nextScene;
      answer["trace"] = trace;
    }
    std::cout << "@@ " << answer.dump() << std::endl;  // the game log shares stdout
  }
  LevelRun::Close();
  return 0;
}
