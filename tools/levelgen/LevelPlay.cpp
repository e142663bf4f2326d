// levelplay: plays level scenes with recorded inputs through the real game,
// headless at the fixed step, and reports each frame's positions, so the
// level designer script can place elements on the path the character takes.
//
//   levelplay [--content DIR] [--scenes DIR]   then one request per line on stdin:
//   SCENE_NAME INPUT_FILE MAX_FRAMES [OBJECT,OBJECT,...]
// answers one line "@@ " + JSON: {"outcome": "won"|"lost"|"timeout", "frames": n, "hash": "...",
//   "trace": [[x, y, x2, y2, objx, objy, ...], ...]} (x2, y2 only in co-op).
#include <unistd.h>

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LevelReplay.h"

int main(int argc, char** argv) {
  LevelRunRequest request;
  request.contentDir = TAPWAY_CONTENT_DIR;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string a = argv[i];
    if (a == "--scenes") request.sceneFolders.emplace_back(argv[++i]);
    if (a == "--content") request.contentDir = argv[++i];  // one whose scenes/ holds the level being built
  }
  RegisterLevelReplayComponents();
  request.dataDir = std::filesystem::temp_directory_path() / ("levelplay_" + std::to_string(::getpid()));
  request.keepTrace = true;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string list;
    if (!(words >> request.scene >> request.input >> request.maxFrames)) continue;
    words >> list;
    request.watched.clear();
    std::stringstream names(list);
    for (std::string n; std::getline(names, n, ',');)
      if (!n.empty() && n != "-") request.watched.push_back(n);
    LevelRun run = PlayLevel(request);
    nlohmann::json answer;
    if (!run.error.empty()) {
      answer["error"] = run.error;
    } else {
      answer["outcome"] = run.outcome;
      answer["frames"] = run.frames;
      answer["hash"] = run.finalHash;
      answer["progress"] = {run.progressBefore, run.progressAfter};
      answer["next"] = run.nextScene;
      nlohmann::json trace = nlohmann::json::array();
      for (const auto& row : run.trace) {
        nlohmann::json r = nlohmann::json::array();
        for (double v : row) {
          if (std::isnan(v))
            r.push_back(nullptr);
          else
            r.push_back(std::round(v * 10000.0) / 10000.0);
        }
        trace.push_back(r);
      }
      answer["trace"] = trace;
    }
    std::cout << "@@ " << answer.dump() << std::endl;  // the game log shares stdout
  }
  std::filesystem::remove_all(request.dataDir);
  return 0;
}
