// levelgen: level descriptions (levels/sp/NNN.json, levels/coop/NNN.json) to
// level scenes. Exit 2 with one line naming the file and the field on a bad description.
//
//   levelgen --templates DIR --out DIR LEVELS_DIR|FILE...   write LevelNNN.json / LevelCoopNNN.json
//   levelgen --templates DIR --check LEVELS_DIR|FILE...     only check
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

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
  bool checkOnly = false;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--templates" && i + 1 < argc)
      templates = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--check")
      checkOnly = true;
    else if (a.starts_with("--")) {
      std::cerr << "levelgen: unknown option " << a << "\n";
      return 2;
    } else
      inputs.push_back(a);
  }
  if (templates.empty() || (!checkOnly && out.empty()) || inputs.empty()) {
    std::cerr << "usage: levelgen --templates DIR (--out DIR | --check) LEVELS_DIR|FILE...\n";
    return 2;
  }
  try {
    if (!checkOnly) fs::create_directories(out);
    for (const fs::path& file : DescriptionFiles(inputs)) {
      LevelDescription level = ReadDescription(file, templates);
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
  return 0;
}
