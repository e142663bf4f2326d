/*
 * Builds scene objects from JSON by two routes. The quick route describes a file once, with
 * templates merged and plain values decoded, and replays that description on each build. The
 * walking route reads the JSON directly; it runs when no description could be made, and its
 * messages name the fault. Both create a parent before its children, put references off in a
 * FieldContext and resolve them once the last object exists. Parsed scenes, descriptions,
 * templates and folder listings are kept in unlocked globals, so loads must run one at a time.
 */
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
#include "platform/content/ObjectDescription.h"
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
  // The outer optional is empty until a build has tried to describe the file. An empty inner one
  // records that this failed, so later builds walk the JSON without trying again.
  std::optional<std::optional<SceneDescription>> description;  // made on the first build
};
std::map<std::string, CachedScene> sceneCache;

// The reference points into a std::map entry, so reading other scenes does not move it.
// ClearTemplateCache ends it, and reading the same file after a change replaces what it refers to.
CachedScene& ReadSceneCached(const std::filesystem::path& file) {
  std::error_code ec;
  // Time and size are taken before the content: if the file is written in between, the stored
  // stamp no longer matches and the next call reads it again.
  auto time = std::filesystem::last_write_time(file, ec);
  auto size = std::filesystem::file_size(file, ec);
  auto it = sceneCache.find(file.string());
  if (it != sceneCache.end() && !ec && it->second.time == time && it->second.size == size) return it->second;
  CachedScene entry{time, size, SceneLoader::ReadJson(file), std::nullopt};
  // Replaces the whole entry, description included, so a changed file is not built from its old
  // description.
  return sceneCache.insert_or_assign(file.string(), std::move(entry)).first->second;
}

const char* const kObjectKeys[] = {"name",   "tag",      "active", "layer",      "transform",
                                   "sprite", "collider", "body",   "components", "children"};

// "template" is not among the known keys, so a template copy has to be expanded before it comes
// here.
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
      // A two-number scale gets a depth of 1: [2, 3] is read as [2, 3, 1].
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
  // The JSON library keeps keys sorted, so fields are read in alphabetical order, not in the order
  // of the file.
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
  // Below "Panel", an object named "Button" gets the path "Panel/Button"; a root has its bare
  // name.
  ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
  CheckKeys(def, ctx);

  Object& o = scene.CreateObject(name, parent);
  // Instantiate calls FinishBuilding on its objects once their references are resolved; Build and
  // BuildTemplate do not call it.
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
  // Sprite, collider, body, then the listed components: DescribeDefinition keeps the same order,
  // so both routes add components in the same sequence.
  if (def.contains("sprite")) ApplyComponent(o, "SpriteRenderer", def["sprite"], ctx);
  if (def.contains("collider")) {
    const json& fields = def["collider"];
    ApplyComponent(o, ColliderType(fields, ctx), fields, ctx, "shape");
  }
  if (def.contains("body")) ApplyComponent(o, "Rigidbody", def["body"], ctx);
  if (def.contains("components")) ApplyComponentList(o, def["components"], ctx);
  if (def.contains("children")) BuildChildren(def["children"], scene, o, ctx);
  // Put back only on success. When an exception passes through, ctx still points at the object
  // being built, and the handler in BuildByWalking names that object.
  ctx.objectPath = parentPath;
  ctx.currentObject = parent;
}

std::string TemplateFile(const std::string& name) { return "templates/" + name + ".json"; }

// The template `name` built on its own, as if it were a file of its own: its
// own fault, if it has one, with the template's file in front.
void BuildTemplateAlone(const std::string& name, Scene& scene, Object* parent, FieldContext& ctx) {
  ctx.file = TemplateFile(name);
  json def = ExpandTemplates(json{{"template", name}}, ctx);
  // Calls BuildDefinition and not BuildObject: BuildObject would hand a fault of this template to
  // AttributeCopyFault, which calls this function again, without end.
  BuildDefinition(def, scene, parent, ctx);
}

// A fault met while building a copy of `name`: the template's own fault is
// named by the template's file, with the scene and object that copied it;
// otherwise the copy's overrides are at fault and the first message stands.
[[noreturn]] void AttributeCopyFault(const ContentError& fault, const std::string& name,
                                     const FieldContext& copy) {
  // An inner copy has already named the culprit, so outer copies pass its message on unchanged.
  if (fault.Attributed()) throw fault;
  // The template is rebuilt in a scene of its own, so this test adds nothing to the scene being
  // loaded.
  Scene scratch("TemplateCheck");
  FieldContext alone;
  try {
    BuildTemplateAlone(name, scratch, nullptr, alone);
    alone.ResolveAll(scratch);
  } catch (const ContentError& own) {
    if (copy.objectPath.empty()) throw ContentError(own.what(), true);  // the template built for itself
    // For a template "Sign" copied in a panel, the template's own message gets an ending such as:
    // (copied by level.json: object 'Panel/Sign').
    throw ContentError(
        std::string(own.what()) + " (copied by " + copy.file + ": object '" + copy.objectPath + "')", true);
  }
  // Marked as attributed, so that enclosing copies do not repeat the test with their own
  // templates.
  throw ContentError(fault.what(), true);
}

void BuildObject(const json& rawDef, Scene& scene, Object* parent, FieldContext& ctx) {
  // Clears the field left by the object read before, or a fault in this definition would name it.
  ctx.SetField("");
  if (!rawDef.is_object()) ctx.Fail("expected an object definition, got " + JsonKind(rawDef));
  // Depths from 0 to kMaxObjectDepth - 1 are built. The limit also stops a template that has
  // itself as a child, which would otherwise nest without end.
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
  // The path stays empty when a template is built from its own file at the top level, as
  // Instantiate does after setting ctx.file to "templates/Sign.json" for "Sign".
  // AttributeCopyFault takes the empty path as a sign that there is no copying object to mention.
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

// The same objects built from a description: the JSON is walked, merged and checked once,
// and a restart only creates objects and reads field values. Anything the description
// cannot take (a fault in the file) is left to the walk above, which names it.
namespace {
void DescribeTransform(ObjectDescription& d, const json& t, FieldContext& ctx) {
  // The texts of faults met while describing are not shown: DescribeScene and DescribeCopy catch
  // them and return nothing, and the walk then meets the same fault. So the messages here are
  // short and no field is set first.
  if (!t.is_object()) ctx.Fail("expected an object with position, rotation and scale");
  for (auto& [key, value] : t.items()) {
    if (key == "position") {
      // A key that is absent leaves its optional empty, and BuildDescribedDefinition then leaves
      // that part of the new object's transform alone.
      FieldCodec<Vec3>::Read(d.position.emplace(), value, ctx);
    } else if (key == "rotation") {
      FieldCodec<float>::Read(d.rotation.emplace(0.0f), value, ctx);
    } else if (key == "scale") {
      json v = value;
      if (v.is_array() && v.size() == 2) v.push_back(1.0f);
      FieldCodec<Vec3>::Read(d.scale.emplace(1, 1, 1), v, ctx);
    } else {
      ctx.Fail("is not part of a transform");
    }
  }
}

void DescribeComponentFields(ObjectDescription& d, const std::string& typeName, const json& fields,
                             FieldContext& ctx, const char* skip = "type") {
  const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
  if (!type || !type->create || !fields.is_object()) ctx.Fail("not a component");
  ComponentDescription& c = d.components.emplace_back();
  // This pointer and the field pointers below lead into the registry, so its entries must stay in
  // place as long as a description is kept.
  c.type = type;
  for (auto& [key, value] : fields.items()) {
    if (key == "type" || key == skip) continue;
    const FieldDesc* f = type->FindField(key);
    if (!f || !f->content) ctx.Fail("not a content field");
    // A plain value is decoded now, into a setter that copies it into each component built later.
    // A field without decode keeps its JSON, because a reference must be read again for every
    // scene.
    if (f->decode)
      c.fields.push_back({f, f->decode(value, ctx), nullptr});
    else
      c.fields.push_back({f, nullptr, value});
  }
  for (const FieldDesc& f : type->fields)
    if (f.required && !fields.contains(f.name)) ctx.Fail("a required field is missing");
}

ObjectDescription DescribeObject(const json& rawDef, const std::string& parentPath, FieldContext& ctx);

// The parts of one definition without "template", in the order the walk reads them.
void DescribeDefinition(ObjectDescription& d, const json& def, const std::string& parentPath,
                        FieldContext& ctx) {
  d.name = ObjectName(def, ctx);
  d.path = parentPath.empty() ? d.name : parentPath + "/" + d.name;
  CheckKeys(def, ctx);
  if (def.contains("tag")) FieldCodec<std::string>::Read(d.tag.emplace(), def["tag"], ctx);
  if (def.contains("layer")) {
    FieldCodec<int>::Read(d.layer.emplace(0), def["layer"], ctx);
    if (*d.layer < 0 || *d.layer > 31) ctx.Fail("layer out of range");
  }
  if (def.contains("active")) FieldCodec<bool>::Read(d.active.emplace(true), def["active"], ctx);
  if (def.contains("transform")) DescribeTransform(d, def["transform"], ctx);
  if (def.contains("sprite")) DescribeComponentFields(d, "SpriteRenderer", def["sprite"], ctx);
  if (def.contains("collider"))
    DescribeComponentFields(d, ColliderType(def["collider"], ctx), def["collider"], ctx, "shape");
  if (def.contains("body")) DescribeComponentFields(d, "Rigidbody", def["body"], ctx);
  if (def.contains("components")) {
    const json& list = def["components"];
    if (!list.is_array()) ctx.Fail("not a list");
    for (const json& c : list) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) ctx.Fail("no type");
      DescribeComponentFields(d, c["type"].get<std::string>(), c, ctx);
    }
  }
  if (def.contains("children")) {
    const json& children = def["children"];
    if (!children.is_array()) ctx.Fail("not a list");
    for (const json& child : children) d.children.push_back(DescribeObject(child, d.path, ctx));
  }
}

ObjectDescription DescribeObject(const json& rawDef, const std::string& parentPath, FieldContext& ctx) {
  if (!rawDef.is_object() || ctx.depth >= SceneLoader::kMaxObjectDepth) ctx.Fail("not an object");
  ++ctx.depth;
  ObjectDescription d;
  if (!rawDef.contains("template")) {
    DescribeDefinition(d, rawDef, parentPath, ctx);
  } else {
    d.templateName = rawDef["template"].get<std::string>();
    d.copyOf = TemplateFile(d.templateName);
    // The merged definition is a temporary that ends with this call. The description keeps its own
    // copies of names, values and JSON, so nothing in it points there.
    DescribeDefinition(d, ExpandTemplates(rawDef, ctx), parentPath, ctx);
  }
  --ctx.depth;
  return d;
}

// One root with two children, one of which has a child of its own, gives 1 + (2 + 1) = 4.
size_t CountObjects(const std::vector<ObjectDescription>& objects) {
  size_t count = objects.size();
  for (const ObjectDescription& o : objects) count += CountObjects(o.children);
  return count;
}

// Any fault, of the file or of the JSON library: the walk reports it.
std::optional<SceneDescription> DescribeScene(const json& doc) {
  try {
    FieldContext ctx;
    // A second key beside "objects" also gives nothing here, so that BuildByWalking can name it.
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("objects") || !doc["objects"].is_array())
      return std::nullopt;
    SceneDescription scene;
    for (const json& def : doc["objects"]) scene.roots.push_back(DescribeObject(def, "", ctx));
    scene.objectCount = CountObjects(scene.roots);
    return scene;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<ObjectDescription> DescribeCopy(const std::string& templateName) {
  try {
    FieldContext ctx;
    ctx.file = TemplateFile(templateName);
    return DescribeObject(json{{"template", templateName}}, "", ctx);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void BuildDescribed(const ObjectDescription& d, Scene& scene, Object* parent, const std::string& parentPath,
                    FieldContext& ctx);

void BuildDescribedDefinition(const ObjectDescription& d, Scene& scene, Object* parent,
                              const std::string& parentPath, FieldContext& ctx) {
  ctx.objectPath = d.path;
  Object& o = scene.CreateObject(d.name, parent);
  o.BeginBuilding();
  ctx.currentObject = &o;
  if (d.tag) o.tag = *d.tag;
  if (d.layer) o.layer = *d.layer;
  if (d.active) o.SetActive(*d.active);
  if (d.position) o.transform.SetLocalPosition(*d.position);
  if (d.rotation) o.transform.SetLocalRotation(*d.rotation);
  if (d.scale) o.transform.SetLocalScale(*d.scale);
  o.ReserveComponents(d.components.size());
  for (const ComponentDescription& c : d.components) {
    Component* component = o.AddComponentOfType(*c.type);
    for (const FieldValue& f : c.fields) {
      // A setter holds a value already checked while describing. Anything else is JSON still to be
      // read, and needs the field set for its messages.
      if (f.set) {
        f.set(*component);
        continue;
      }
      ctx.SetField(c.type->name, f.field->name);
      f.field->read(*component, f.value, ctx);
    }
  }
  for (const ObjectDescription& child : d.children) BuildDescribed(child, scene, &o, d.path, ctx);
  ctx.objectPath = parentPath;
  ctx.currentObject = parent;
}

void BuildDescribed(const ObjectDescription& d, Scene& scene, Object* parent, const std::string& parentPath,
                    FieldContext& ctx) {
  // DescribeObject has already enforced the depth limit. The count is still kept, as in
  // BuildObject, so that a field read sees the same depth on either route.
  ++ctx.depth;
  if (d.copyOf.empty()) {
    BuildDescribedDefinition(d, scene, parent, parentPath, ctx);
    --ctx.depth;
    return;
  }
  std::string outerCopy = ctx.copyOf;
  ctx.copyOf = d.copyOf;
  try {
    BuildDescribedDefinition(d, scene, parent, parentPath, ctx);
  } catch (const ContentError& fault) {
    FieldContext copy;
    copy.file = ctx.file;
    // The same rule as in BuildObject: a template built at the top level from its own file gets an
    // empty path, and a copy anywhere else gets its full path.
    copy.objectPath = ctx.file != d.copyOf || !parentPath.empty() ? d.path : parentPath;
    AttributeCopyFault(fault, d.templateName, copy);
  }
  ctx.copyOf = outerCopy;
  --ctx.depth;
}

// Template copies described once per template.
std::map<std::string, std::optional<ObjectDescription>> copyDescriptions;

// Null means that describing the template failed. That result is kept too, so such a template is
// walked on each copy until ClearTemplateCache. The pointer stays valid until then, since map
// entries do not move when others are added.
const ObjectDescription* CopyDescription(const std::string& templateName) {
  auto it = copyDescriptions.find(templateName);
  if (it == copyDescriptions.end())
    it = copyDescriptions.emplace(templateName, DescribeCopy(templateName)).first;
  return it->second ? &*it->second : nullptr;
}

// A copy of `templateName` in `scene`, from its description when it has one.
void BuildCopy(const std::string& templateName, Scene& scene, Object* parent, FieldContext& ctx) {
  const ObjectDescription* d = CopyDescription(templateName);
  if (!d) {
    BuildObject(json{{"template", templateName}}, scene, parent, ctx);
    return;
  }
  try {
    // The path starts empty even below a parent, so messages name the objects as the template's
    // file nests them.
    BuildDescribed(*d, scene, parent, "", ctx);
  } catch (const json::exception& e) {
    ctx.Fail(e.what());
  }
}
}  // namespace

namespace {
// The scene names in one folder, read once: a menu asks for hundreds of levels, and
// probing each file costs a system call. A name the list lacks is looked for on disk,
// at most once per scene load, so a file written since is found.
struct FolderScan {
  std::unordered_set<std::string> names;
  std::unordered_set<std::string> missing;  // looked for in vain during load `missingInLoad`
  unsigned missingInLoad = 0;
};
std::unordered_map<std::string, FolderScan> folderScans;
unsigned loadCount = 0;

FolderScan Scan(const std::filesystem::path& dir) {
  FolderScan scan;
  // With an error code, a folder that cannot be opened counts as empty instead of raising an
  // exception. Subfolders are not entered.
  std::error_code e;
  for (const auto& entry : std::filesystem::directory_iterator(dir, e))
    if (entry.path().extension() == ".json" && entry.is_regular_file(e))
      scan.names.insert(entry.path().stem().string());
  return scan;
}

bool FolderHolds(const std::filesystem::path& dir, const std::string& name) {
  // Scan lists no subfolders, so a name such as "world/intro" is looked up on disk each time.
  if (name.find('/') != std::string::npos) return std::filesystem::is_regular_file(dir / (name + ".json"));
  auto [it, fresh] = folderScans.try_emplace(dir.native());
  FolderScan& scan = it->second;
  if (fresh) scan = Scan(dir);
  if (scan.names.count(name)) return true;
  // The names looked for in vain count for one load only. Once Build has raised loadCount, the
  // list is emptied and each missing name gets one new look on disk.
  if (scan.missingInLoad != loadCount) {
    scan.missing.clear();
    scan.missingInLoad = loadCount;
  }
  // A list made in this very call is up to date, so a name it lacks needs no second look.
  if (fresh || scan.missing.count(name)) return false;
  // Written since the folder was read: one look at the file itself.
  std::error_code e;
  if (std::filesystem::is_regular_file(dir / (name + ".json"), e)) {
    scan.names.insert(name);
    return true;
  }
  scan.missing.insert(name);
  return false;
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
// These go together: scene and copy descriptions contain merged template content, so emptying
// templateCache alone would leave old templates in use. Templates carry no time stamp, so an
// edited one that is already cached is picked up only after this call.
void SceneLoader::ClearTemplateCache() {
  templateCache.clear();
  copyDescriptions.clear();
  sceneCache.clear();
  folderScans.clear();
  FieldContext::ClearAssetCache();
}

std::optional<std::filesystem::path> SceneLoader::FindSceneFile(const std::string& name) {
  // A name with ".." could lead out of the scene folders, so it counts as not found.
  if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
  static std::filesystem::path contentDir, content;
  if (contentDir != Paths::ContentDir()) {
    contentDir = Paths::ContentDir();
    content = contentDir / "scenes";
  }
  // The content folder comes first, so its scene wins over one of the same name in an added
  // folder. Added folders are searched in the order they were added.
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
      // Brackets inside a text do not count as nesting. A backslash skips the character after it,
      // so an escaped quote does not end the text.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      // A depth of exactly kMaxJsonDepth passes; the offset returned is that of the first bracket
      // beyond it.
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
    // The library counts bytes from 1, so byte 5 is offset 4; a byte of 0 stays 0, since
    // subtracting would wrap around. Its message is cut after the first colon, which drops its own
    // prefix and position.
    throw ContentError(fileLabel + ": " + LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) +
                       ": malformed JSON (" + what.substr(what.find(':') + 2) + ")");
  } catch (const json::exception& e) {
    // A number beyond the range of a double: the library names the number, not where it is.
    std::string what = e.what();
    // The number is taken from between the quotes of the library's message, as in '1e999', and
    // searched for in the text. The first match gives the position; without one the message goes
    // out with no line and column.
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
  // Starts a new load, so FolderHolds looks again for names it missed before. A scene that is not
  // found gives false, while a fault inside its file throws.
  ++loadCount;
  auto file = FindSceneFile(name);
  if (!file) return false;
  BuildFromFile(*file, scene);
  return true;
}

const json& SceneLoader::ReadSceneFile(const std::filesystem::path& file) {
  return ReadSceneCached(file).doc;
}

void SceneLoader::BuildFromFile(const std::filesystem::path& file, Scene& scene) {
  // The cache entry and its description are used in place for the whole build, so the caches must
  // not be cleared before it returns.
  CachedScene& cached = ReadSceneCached(file);
  if (!cached.description) cached.description = DescribeScene(cached.doc);
  if (!*cached.description) return BuildByWalking(cached.doc, file.string(), scene);
  BuildFromDescription(**cached.description, file.string(), scene);
}

void SceneLoader::BuildFromJson(const json& doc, const std::string& fileLabel, Scene& scene) {
  std::optional<SceneDescription> description = DescribeScene(doc);
  if (!description) return BuildByWalking(doc, fileLabel, scene);
  BuildFromDescription(*description, fileLabel, scene);
}

void SceneLoader::BuildFromDescription(const SceneDescription& description, const std::string& fileLabel,
                                       Scene& scene) {
  FieldContext ctx;
  ctx.file = fileLabel;
  try {
    scene.Reserve(description.objectCount);
    for (const ObjectDescription& root : description.roots) BuildDescribed(root, scene, nullptr, "", ctx);
  } catch (const json::exception& e) {
    ctx.Fail(e.what());
  }
  // Runs after the last root, so a reference may name an object further down in the file.
  ctx.ResolveAll(scene);
}

void SceneLoader::BuildByWalking(const json& doc, const std::string& fileLabel, Scene& scene) {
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
  // New objects go at the end of the list and a root is created before its children, so with 12
  // objects present the copy's root is Objects()[12].
  size_t first = scene.Objects().size();
  BuildCopy(templateName, scene, parent, ctx);
  Object& root = *scene.Objects()[first];
  root.transform.SetPosition(position);
  root.transform.SetRotation(rotation);
  ctx.ResolveAll(scene);
  // Runs after ResolveAll, so the references are set by then. The size is read again on each pass,
  // so an object appended meanwhile is finished too.
  for (size_t i = first; i < scene.Objects().size(); ++i) scene.Objects()[i]->FinishBuilding();
  return root;
}

// Unlike Instantiate, this keeps the position and rotation the template gives its root, and
// returns without calling FinishBuilding.
Object& SceneLoader::BuildTemplate(const std::string& templateName, Scene& scene) {
  FieldContext ctx;
  ctx.file = "templates/" + templateName + ".json";
  size_t first = scene.Objects().size();
  BuildCopy(templateName, scene, nullptr, ctx);
  ctx.ResolveAll(scene);
  return *scene.Objects()[first];
}

// Keeps the names in file order, duplicates included, and does not check that the scenes exist. An
// empty list gives an empty result; a bad third entry is reported as "scenes[2]".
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

// The reference stays valid until ClearTemplateCache, because adding templates does not move map
// entries. A failure stores nothing, so a template file added later is found by the next call.
const json& LoadTemplate(const std::string& name, FieldContext& ctx) {
  auto it = templateCache.find(name);
  if (it != templateCache.end()) return it->second;
  if (name.empty() || name.find("..") != std::string::npos) ctx.Fail("names no template");
  auto file = Paths::ContentDir() / "templates" / (name + ".json");
  if (!std::filesystem::is_regular_file(file))
    ctx.Fail("names the template \"" + name + "\", which does not exist");
  json doc = SceneLoader::ReadJson(file);
  // The fault lies in the template's file, so the message names that file and not the place in
  // ctx.
  if (!doc.is_object()) throw ContentError(file.string() + ": expected one object definition");
  return templateCache.emplace(name, std::move(doc)).first->second;
}
