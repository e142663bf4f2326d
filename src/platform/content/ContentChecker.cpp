/*
 * Builds each scene and template into a Scene of its own that is thrown away, and stops at the
 * first fault. The content folder and the template cache are shared by the whole program, so both
 * are switched for the check and put back afterwards, also when a fault was caught.
 */
#include "platform/content/ContentChecker.h"

#include <algorithm>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"

namespace fs = std::filesystem;

namespace {
// Sorted because a directory is listed in no fixed order; this way the same fault is reported
// first each time. A missing folder gives an empty list.
std::vector<fs::path> JsonFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}
}  // namespace

ContentChecker::Result ContentChecker::CheckFolder(const fs::path& contentDir) {
  Result r;
  fs::path previous = Paths::ContentDir();
  Paths::SetContentDir(contentDir);
  SceneLoader::ClearTemplateCache();
  fs::path current = contentDir / "build.json";
  try {
    if (fs::exists(current)) SceneLoader::LoadBuildList(current);
    for (const fs::path& file : JsonFiles(contentDir / "scenes")) {
      current = file;
      Scene scene(file.stem().string());
      SceneLoader::BuildFromFile(file, scene);
      // Counted after the build, so on a fault the count covers the files that passed.
      ++r.scenes;
    }
    for (const fs::path& file : JsonFiles(contentDir / "templates")) {
      current = file;
      Scene scene("TemplateCheck");
      SceneLoader::BuildTemplate(file.stem().string(), scene);
      ++r.templates;
    }
  } catch (const ContentError& e) {
    r.ok = false;
    r.error = e.what();
  } catch (const std::exception& e) {
    // Should the loader let anything else through, the checker still names the file instead of aborting.
    r.ok = false;
    r.error = ContentError::OneLine(current.string() + ": " + e.what());
  }
  SceneLoader::ClearTemplateCache();
  Paths::SetContentDir(previous);
  return r;
}
