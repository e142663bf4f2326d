#include "platform/content/SceneLoader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/ContentError.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/FieldContext.h"
#include "platform/content/TemplateMerge.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using nlohmann::json;

namespace {
std::vector<std::filesystem::path> sceneFolders;
std::map<std::string, json> templateCache;

// Parsed scene files, so a level that restarts is not parsed again; a changed
// file (size or time) is read afresh.
struct CachedScene {
  std::filesystem::file_time_type time;
  std::uintmax_t size = 0;
  json doc;
};
std::map<std::string, CachedScene> sceneCache;

const json& ReadSceneCached(const std::filesystem::path& file) {
  std::error_code ec;
  auto time = std::filesystem::last_write_time(file, ec);
  auto size = std::filesystem::file_size(file, ec);
  auto it = sceneCache.find(file.string());
  if (it != sceneCache.end() && !ec && it->second.time == time && it->second.size == size)
    return it->second.doc;
  CachedScene entry{time, size, SceneLoader::ReadJson(file)};
  return sceneCache.insert_or_assign(file.string(), std::move(entry)).first->second.doc;
}

const char* const kObjectKeys[] = {"name",   "tag",      "active", "layer",      "transform",
                                   "sprite", "collider", "body",   "components", "children"};

void CheckKeys(const json& def, FieldContext& ctx) {
  for (auto& [key, value] : def.items()) {
    bool known = false;
    for (const char* k : kObjectKeys) known = known || key == k;
    if (!known) {
      ctx.SetField(key);
      ctx.Fail("is not something an object can have");
    }
  }
}

void ApplyTransform(Object& o, const json& t, FieldContext& ctx) {
  if (!t.is_object()) {
    ctx.SetField("transform");
    ctx.Fail("expected an object with position, rotation and scale");
  }
  for (auto& [key, value] : t.items()) {
    ctx.SetField("transform", key);
    if (key == "position") {
      Vec3 p;
      FieldCodec<Vec3>::Read(p, value, ctx);
      o.transform.SetLocalPosition(p);
    } else if (key == "rotation") {
      float r = 0;
      FieldCodec<float>::Read(r, value, ctx);
      o.transform.SetLocalRotation(r);
    } else if (key == "scale") {
      Vec3 s{1, 1, 1};
      json v = value;
      if (v.is_array() && v.size() == 2) v.push_back(1.0f);
      FieldCodec<Vec3>::Read(s, v, ctx);
      o.transform.SetLocalScale(s);
    } else {
      ctx.Fail("is not part of a transform (position, rotation, scale)");
    }
  }
}

// `skip` names a key of the shorthand sections that is not a field ("shape" of a collider).
void ApplyComponent(Object& o, const std::string& typeName, const json& fields, FieldContext& ctx,
                    const char* skip = "type") {
  ctx.SetField(typeName);
  const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
  if (!type || !type->create) ctx.Fail("names a component that does not exist");
  if (!fields.is_object()) ctx.Fail("expected an object of fields");
  Component* c = o.AddComponentOfType(*type);
  for (auto& [key, value] : fields.items()) {
    if (key == "type" || key == skip) continue;
    ctx.SetField(typeName, key);
    const FieldDesc* f = type->FindField(key);
    if (!f) ctx.Fail("is not a field of " + typeName);
    if (!f->content) ctx.Fail("is run-time state and cannot be set in content");
    f->read(*c, value, ctx);
  }
  for (const FieldDesc& f : type->fields)
    if (f.required && !fields.contains(f.name)) {
      ctx.SetField(typeName, f.name);
      ctx.Fail("is missing: the content must set it");
    }
}

std::string ColliderType(const json& collider, FieldContext& ctx) {
  ctx.SetField("collider.shape");
  if (!collider.is_object() || !collider.contains("shape")) ctx.Fail("expected \"box\" or \"circle\"");
  const json& shape = collider["shape"];
  if (shape == "box") return "BoxCollider";
  if (shape == "circle") return "CircleCollider";
  ctx.Fail("expected \"box\" or \"circle\", got " + JsonKind(shape));
}

void BuildObject(const json& def, Scene& scene, Object* parent, FieldContext& ctx);

void BuildChildren(const json& children, Scene& scene, Object& o, FieldContext& ctx) {
  if (!children.is_array()) {
    ctx.SetField("children");
    ctx.Fail("expected a list of objects");
  }
  std::string path = ctx.objectPath;
  for (const json& child : children) {
    BuildObject(child, scene, &o, ctx);
    ctx.objectPath = path;
  }
}

std::string ObjectName(const json& def, FieldContext& ctx) {
  auto it = def.find("name");
  if (it == def.end()) return "Object";
  ctx.SetField("name");
  if (!it->is_string()) ctx.Fail("expected a text, got " + JsonKind(*it));
  return it->get<std::string>();
}

void ApplyComponentList(Object& o, const json& list, FieldContext& ctx) {
  ctx.SetField("components");
  if (!list.is_array()) ctx.Fail("expected a list of {\"type\": ..., fields}");
  for (const json& c : list) {
    ctx.SetField("components");
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      ctx.Fail("each component needs \"type\": the component's name");
    ApplyComponent(o, c["type"].get<std::string>(), c, ctx);
  }
}

// One object from a definition without "template", and its children.
void BuildDefinition(const json& def, Scene& scene, Object* parent, FieldContext& ctx) {
  std::string parentPath = ctx.objectPath;
  std::string name = ObjectName(def, ctx);
  ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
  CheckKeys(def, ctx);

  Object& o = scene.CreateObject(name, parent);
  o.BeginBuilding();
  ctx.currentObject = &o;
  if (def.contains("tag")) {
    ctx.SetField("tag");
    FieldCodec<std::string>::Read(o.tag, def["tag"], ctx);
  }
  if (def.contains("layer")) {
    ctx.SetField("layer");
    FieldCodec<int>::Read(o.layer, def["layer"], ctx);
    if (o.layer < 0 || o.layer > 31) ctx.Fail("expected a layer from 0 to 31");
  }
  if (def.contains("active")) {
    ctx.SetField("active");
    bool active = true;
    FieldCodec<bool>::Read(active, def["active"], ctx);
    o.SetActive(active);
  }
  if (def.contains("transform")) ApplyTransform(o, def["transform"], ctx);
  if (def.contains("sprite")) ApplyComponent(o, "SpriteRenderer", def["sprite"], ctx);
  if (def.contains("collider")) {
    const json& fields = def["collider"];
    ApplyComponent(o, ColliderType(fields, ctx), fields, ctx, "shape");
  }
  if (def.contains("body")) ApplyComponent(o, "Rigidbody", def["body"], ctx);
  if (def.contains("components")) ApplyComponentList(o, def["components"], ctx);
  if (def.contains("children")) BuildChildren(def["children"], scene, o, ctx);
  ctx.objectPath = parentPath;
  ctx.currentObject = parent;
}

std::string TemplateFile(const std::string& name) { return "templates/" + name + ".json"; }

// The template `name` built on its own, as if it were a file of its own: its
// own fault, if it has one, with the template's file in front.
void BuildTemplateAlone(const std::string& name, Scene& scene, Object* parent, FieldContext& ctx) {
  ctx.file = TemplateFile(name);
  json def = ExpandTemplates(json{{"template", name}}, ctx);
  BuildDefinition(def, scene, parent, ctx);
}

// A fault met while building a copy of `name`: the template's own fault is
// named by the template's file, with the scene and object that copied it;
// otherwise the copy's overrides are at fault and the first message stands.
[[noreturn]] void AttributeCopyFault(const ContentError& fault, const std::string& name,
                                     const FieldContext& copy) {
  if (fault.Attributed()) throw fault;
  Scene scratch("TemplateCheck");
  FieldContext alone;
  try {
    BuildTemplateAlone(name, scratch, nullptr, alone);
    alone.ResolveAll(scratch);
  } catch (const ContentError& own) {
    if (copy.objectPath.empty()) throw ContentError(own.what(), true);  // the template built for itself
    throw ContentError(
        std::string(own.what()) + " (copied by " + copy.file + ": object '" + copy.objectPath + "')", true);
  }
  throw ContentError(fault.what(), true);
}

void BuildObject(const json& rawDef, Scene& scene, Object* parent, FieldContext& ctx) {
  ctx.SetField("");
  if (!rawDef.is_object()) ctx.Fail("expected an object definition, got " + JsonKind(rawDef));
  if (ctx.depth >= SceneLoader::kMaxObjectDepth)
    ctx.Fail("objects nest deeper than " + std::to_string(SceneLoader::kMaxObjectDepth) + " levels");
  ++ctx.depth;
  if (!rawDef.contains("template")) {
    BuildDefinition(rawDef, scene, parent, ctx);
    --ctx.depth;
    return;
  }
  // Only a template copy needs a merged definition; plain objects are read in place.
  json def = ExpandTemplates(rawDef, ctx);
  std::string name = rawDef["template"].get<std::string>();
  std::string outerCopy = ctx.copyOf;
  FieldContext copy = ctx.Location();
  if (ctx.file != TemplateFile(name) || !ctx.objectPath.empty())
    copy.objectPath =
        ctx.objectPath.empty() ? ObjectName(def, ctx) : ctx.objectPath + "/" + ObjectName(def, ctx);
  ctx.copyOf = TemplateFile(name);
  try {
    BuildDefinition(def, scene, parent, ctx);
  } catch (const ContentError& fault) {
    AttributeCopyFault(fault, name, copy);
  }
  ctx.copyOf = outerCopy;
  --ctx.depth;
}
}  // namespace

namespace {
// The scene names in one folder, read once: a menu asks for hundreds of levels, and
// probing each file costs a system call. A name not in the list reads the folder
// again, at most once per scene load.
struct FolderScan {
  std::unordered_set<std::string> names;
  unsigned checkedInLoad = 0;
};
std::unordered_map<std::string, FolderScan> folderScans;
unsigned loadCount = 0;  // a folder is looked at again at most once per scene load

FolderScan Scan(const std::filesystem::path& dir) {
  FolderScan scan;
  scan.checkedInLoad = loadCount;
  std::error_code e;
  for (const auto& entry : std::filesystem::directory_iterator(dir, e))
    if (entry.path().extension() == ".json" && entry.is_regular_file(e))
      scan.names.insert(entry.path().stem().string());
  return scan;
}

bool FolderHolds(const std::filesystem::path& dir, const std::string& name) {
  if (name.find('/') != std::string::npos) return std::filesystem::is_regular_file(dir / (name + ".json"));
  auto [it, fresh] = folderScans.try_emplace(dir.native());
  FolderScan& scan = it->second;
  if (fresh) scan = Scan(dir);
  if (scan.names.count(name)) return true;
  if (fresh || scan.checkedInLoad == loadCount) return false;
  // A folder's time stamp may not move for files written within the same tick: read it again.
  scan = Scan(dir);
  return scan.names.count(name) > 0;
}
}  // namespace

void SceneLoader::AddSceneFolder(std::filesystem::path dir) {
  folderScans.clear();
  sceneFolders.push_back(std::move(dir));
}
void SceneLoader::ClearSceneFolders() {
  folderScans.clear();
  sceneFolders.clear();
}
void SceneLoader::ClearTemplateCache() {
  templateCache.clear();
  sceneCache.clear();
  folderScans.clear();
  FieldContext::ClearAssetCache();
}

std::optional<std::filesystem::path> SceneLoader::FindSceneFile(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
  static std::filesystem::path contentDir, content;
  if (contentDir != Paths::ContentDir()) {
    contentDir = Paths::ContentDir();
    content = contentDir / "scenes";
  }
  if (FolderHolds(content, name)) return content / (name + ".json");
  for (const auto& dir : sceneFolders)
    if (FolderHolds(dir, name)) return dir / (name + ".json");
  return std::nullopt;
}

json SceneLoader::ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return ParseJson(buffer.str(), file.string());
}

namespace {
std::string LineAndColumn(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    column = text[i] == '\n' ? 1 : column + 1;
    line += text[i] == '\n';
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the text first opens more lists and objects than kMaxJsonDepth, if it does.
// Checked before parsing: copying, merging and destroying a value all recurse.
std::optional<size_t> TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inText) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > SceneLoader::kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}
}  // namespace

json SceneLoader::ParseJson(std::string_view text, const std::string& fileLabel) {
  if (auto at = TooDeepAt(text))
    throw ContentError(fileLabel + ": " + LineAndColumn(text, *at) + ": lists and objects nest deeper than " +
                       std::to_string(kMaxJsonDepth) + " levels");
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    throw ContentError(fileLabel + ": " + LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) +
                       ": malformed JSON (" + what.substr(what.find(':') + 2) + ")");
  } catch (const json::exception& e) {
    // A number beyond the range of a double: the library names the number, not where it is.
    std::string what = e.what();
    size_t quote = what.find('\'');
    std::string number =
        quote == std::string::npos ? "" : what.substr(quote + 1, what.rfind('\'') - quote - 1);
    size_t at = number.empty() ? std::string_view::npos : text.find(number);
    throw ContentError(fileLabel + ": " +
                       (at == std::string_view::npos ? "" : LineAndColumn(text, at) + ": ") +
                       what.substr(what.find(']') + 2));
  }
}

bool SceneLoader::Build(const std::string& name, Scene& scene) {
  ++loadCount;
  auto file = FindSceneFile(name);
  if (!file) return false;
  BuildFromFile(*file, scene);
  return true;
}

void SceneLoader::BuildFromFile(const std::filesystem::path& file, Scene& scene) {
  BuildFromJson(ReadSceneCached(file), file.string(), scene);
}

void SceneLoader::BuildFromJson(const json& doc, const std::string& fileLabel, Scene& scene) {
  FieldContext ctx;
  ctx.file = fileLabel;
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    ctx.Fail("expected {\"objects\": [...]}");
  for (auto& [key, value] : doc.items())
    if (key != "objects") {
      ctx.SetField(key);
      ctx.Fail("is not something a scene can have");
    }
  try {
    for (const json& def : doc["objects"]) BuildObject(def, scene, nullptr, ctx);
  } catch (const json::exception& e) {
    // A value the checks above let through: still a content fault, named where it was met.
    ctx.Fail(e.what());
  }
  ctx.ResolveAll(scene);
}

Object& SceneLoader::Instantiate(const std::string& templateName, Scene& scene, Vec3 position, float rotation,
                                 Object* parent) {
  FieldContext ctx;
  ctx.file = "templates/" + templateName + ".json";
  size_t first = scene.Objects().size();
  BuildObject(json{{"template", templateName}}, scene, parent, ctx);
  Object& root = *scene.Objects()[first];
  root.transform.SetPosition(position);
  root.transform.SetRotation(rotation);
  ctx.ResolveAll(scene);
  for (size_t i = first; i < scene.Objects().size(); ++i) scene.Objects()[i]->FinishBuilding();
  return root;
}

Object& SceneLoader::BuildTemplate(const std::string& templateName, Scene& scene) {
  FieldContext ctx;
  ctx.file = "templates/" + templateName + ".json";
  size_t first = scene.Objects().size();
  BuildObject(json{{"template", templateName}}, scene, nullptr, ctx);
  ctx.ResolveAll(scene);
  return *scene.Objects()[first];
}

std::vector<std::string> SceneLoader::LoadBuildList(const std::filesystem::path& file) {
  json doc = ReadJson(file);
  FieldContext ctx;
  ctx.file = file.string();
  ctx.SetField("scenes");
  if (!doc.is_object() || !doc.contains("scenes")) ctx.Fail("expected {\"scenes\": [names in build order]}");
  const json& list = doc["scenes"];
  if (!list.is_array()) ctx.Fail("expected a list of scene names, got " + JsonKind(list));
  std::vector<std::string> names;
  for (size_t i = 0; i < list.size(); ++i) {
    ctx.SetField("scenes[" + std::to_string(i) + "]");
    if (!list[i].is_string() || list[i].get<std::string>().empty())
      ctx.Fail("expected a scene name, got " + JsonKind(list[i]));
    names.push_back(list[i].get<std::string>());
  }
  return names;
}

const json& LoadTemplate(const std::string& name, FieldContext& ctx) {
  auto it = templateCache.find(name);
  if (it != templateCache.end()) return it->second;
  if (name.empty() || name.find("..") != std::string::npos) ctx.Fail("names no template");
  auto file = Paths::ContentDir() / "templates" / (name + ".json");
  if (!std::filesystem::is_regular_file(file))
    ctx.Fail("names the template \"" + name + "\", which does not exist");
  json doc = SceneLoader::ReadJson(file);
  if (!doc.is_object()) throw ContentError(file.string() + ": expected one object definition");
  return templateCache.emplace(name, std::move(doc)).first->second;
}
