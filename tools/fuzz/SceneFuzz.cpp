// The scene and template loader on any bytes: a ContentError is the only way out.
// The input is read as a scene file and, written as templates/Fuzz.json, as a
// template built on its own and copied by a scene, all with the game's components.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "game/GameComponents.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/engine/PlatformComponents.h"

namespace fs = std::filesystem;

namespace {
// The built content's sprites, sounds and templates, with one more template: the input.
fs::path MakeContentFolder() {
  fs::path dir = FuzzFolder("scene");
  fs::path real = TAPWAY_CONTENT_DIR;
  for (const char* sub : {"sprites", "sounds", "music", "Localisation"})
    if (!fs::exists(dir / sub) && fs::exists(real / sub)) fs::create_directory_symlink(real / sub, dir / sub);
  fs::create_directories(dir / "templates");
  for (const auto& e : fs::directory_iterator(real / "templates"))
    if (!fs::exists(dir / "templates" / e.path().filename()))
      fs::create_symlink(e.path(), dir / "templates" / e.path().filename());
  return dir;
}

template <class F>
void ExpectOnlyContentErrors(F build) {
  try {
    build();
  } catch (const ContentError&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetEcho(false);
  RegisterPlatformComponents();
  RegisterGameComponents();
  Paths::SetContentDir(MakeContentFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  SceneLoader::ClearTemplateCache();
  ExpectOnlyContentErrors([&] {
    Scene scene("FuzzScene");
    SceneLoader::BuildFromJson(SceneLoader::ParseJson(text, "fuzz.json"), "fuzz.json", scene);
  });
  WriteFuzzFile(Paths::ContentDir() / "templates" / "Fuzz.json", data, size);
  ExpectOnlyContentErrors([&] {
    Scene scene("FuzzTemplate");
    SceneLoader::BuildTemplate("Fuzz", scene);
  });
  ExpectOnlyContentErrors([&] {
    Scene scene("FuzzCopy");
    nlohmann::json doc = {{"objects", {{{"template", "Fuzz"}, {"name", "Copy"}, {"tag", "Direction"}}}}};
    SceneLoader::BuildFromJson(doc, "copy.json", scene);
  });
  Log::Clear();
  return 0;
}
