#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

class Object;
class Scene;
class FieldContext;
struct SceneDescription;

// Builds scenes and template copies from the JSON content files. Every fault
// is a ContentError naming file, object and field; nothing falls back silently.
class SceneLoader {
 public:
  // Content deeper than this is refused with the usual one-line error: the
  // loader and the JSON values recurse, and a file must not run them out of stack.
  static constexpr int kMaxJsonDepth = 64;    // nested lists and objects in one file
  static constexpr int kMaxObjectDepth = 32;  // nested children, template copies included

  // Folders searched for "<name>.json" after content/scenes (test fixtures).
  static void AddSceneFolder(std::filesystem::path dir);
  static void ClearSceneFolders();
  static std::optional<std::filesystem::path> FindSceneFile(const std::string& name);

  // The SceneManager's builder: false when no such scene file exists.
  static bool Build(const std::string& name, Scene& scene);
  static void BuildFromFile(const std::filesystem::path& file, Scene& scene);
  static void BuildFromJson(const nlohmann::json& doc, const std::string& fileLabel, Scene& scene);

  // A copy of a template, awake and in `scene`, at a world position and rotation.
  static Object& Instantiate(const std::string& templateName, Scene& scene, Vec3 position, float rotation,
                             Object* parent = nullptr);

  // A copy of a template in `scene` that stays asleep (the content checker).
  static Object& BuildTemplate(const std::string& templateName, Scene& scene);

  // content/build.json: the build order of the scenes.
  static std::vector<std::string> LoadBuildList(const std::filesystem::path& file);

  // A scene file's objects from its description (made once per parsed file), or by
  // walking the JSON, which names a fault where the description cannot be made.
  static void BuildFromDescription(const SceneDescription& description, const std::string& fileLabel,
                                   Scene& scene);
  static void BuildByWalking(const nlohmann::json& doc, const std::string& fileLabel, Scene& scene);

  // Parsed templates are kept; tests that write their own call this.
  static void ClearTemplateCache();

  // A scene file as parsed for building it: read again only when the file changed.
  static const nlohmann::json& ReadSceneFile(const std::filesystem::path& file);

  // Reads a JSON file; malformed JSON names the file, line and column.
  static nlohmann::json ReadJson(const std::filesystem::path& file);
  static nlohmann::json ParseJson(std::string_view text, const std::string& fileLabel);
};
