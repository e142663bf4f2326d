// levelgen: level descriptions (levels/sp/NNN.json, levels/coop/NNN.json) to
// level scenes. Exit 2 with one line naming the file and the field on a bad description.
//
//   levelgen --templates DIR --out DIR LEVELS_DIR|FILE...   write LevelNNN.json / LevelCoopNNN.json
//   levelgen --templates DIR --check LEVELS_DIR|FILE...     only check
//   levelgen --templates DIR --composition LEVELS_DIR|FILE...
//       also report how each level looks (LevelComposition.h), one line per fault; exit 1 on any
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "LevelComposition.h"
#include "LevelDescription.h"
#include "SceneBuilder.h"

namespace {
namespace fs = std::filesystem;

std::vector<fs::path> DescriptionFiles(const std::vector<std::string>& args) {
  std::vector<fs::path> files;
  for (const std::string& a : args) {
    if (!fs::is_directory(a)) {
      files.emplace_back(a);
      continue;
    }
    for (const char* mode : {"sp", "coop"}) {
      fs::path dir = fs::path(a) / mode;
      if (!fs::is_directory(dir)) continue;
      std::vector<fs::path> found;
      for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json") found.push_back(e.path());
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    }
  }
  return files;
}

// Rewrites a scene only when its text changed, so the build sees no change otherwise.
void WriteIfChanged(const fs::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream old;
  old << in.rdbuf();
  if (in && old.str() == text) return;
  std::ofstream(file, std::ios::binary) << text;
}
}  // namespace

int main(int argc, char** argv) {
  fs::path templates, out;
  bool checkOnly = false, composition = false;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--templates" && i + 1 < argc)
      templates = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--check")
      checkOnly = true;
    else if (a == "--composition")
      checkOnly = composition = true;
    else if (a.starts_with("--")) {
      std::cerr << "levelgen: unknown option " << a << "\n";
      return 2;
    } else
      inputs.push_back(a);
  }
  if (templates.empty() || (!checkOnly && out.empty()) || inputs.empty()) {
    std::cerr << "usage: levelgen --templates DIR (--out DIR | --check | --composition) LEVELS_DIR|FILE...\n";
    return 2;
  }
  size_t faults = 0, levels = 0;
  try {
    if (!checkOnly) fs::create_directories(out);
    std::unique_ptr<LevelComposition> looks;
    if (composition) looks = std::make_unique<LevelComposition>(templates);
    for (const fs::path& file : DescriptionFiles(inputs)) {
      LevelDescription level = ReadDescription(file, templates);
      ++levels;
      if (looks)
        for (const CompositionFault& f : looks->Check(level, file.string())) {
          std::cout << f.Line() << "\n";
          ++faults;
        }
      if (checkOnly) continue;
      WriteIfChanged(out / (level.SceneName() + ".json"), BuildScene(level, templates).dump(1) + "\n");
    }
  } catch (const DescriptionError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "levelgen: " << e.what() << "\n";
    return 2;
  }
  if (composition) std::cout << faults << " composition faults in " << levels << " levels\n";
  return faults ? 1 : 0;
}
