/*
 * Turns the place being read into error text, holds references back until the scene exists, and
 * checks asset names on disk. Resolvers queued with Defer run in ResolveAll, in the order they
 * were queued. RequireAsset shares one static cache between all contexts, and ClearAssetCache
 * empties it.
 */
#include "platform/content/FieldContext.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <unordered_set>

#include "platform/content/ReferenceFinder.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

std::string FieldContext::Where() const {
  std::string s = file;
  if (!objectPath.empty()) s += ": object '" + objectPath + "'";
  if (!copyOf.empty()) s += " (a copy of " + copyOf + ")";
  // With owner "BoxCollider" and field "size" this adds: field 'BoxCollider.size'.
  if (!field.empty()) s += ": field '" + (fieldOwner.empty() ? field : fieldOwner + "." + field) + "'";
  return s;
}

FieldContext FieldContext::Location() const {
  FieldContext where;
  where.file = file;
  where.objectPath = objectPath;
  where.field = field;
  where.fieldOwner = fieldOwner;
  where.copyOf = copyOf;
  return where;
}

void FieldContext::Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }

void FieldContext::ResolveAll(Scene& scene) {
  // One finder serves the whole list, so its sorted names are reused between references.
  ReferenceFinder finder(scene);
  // Resolvers may not add more, but be safe about it.
  for (size_t i = 0; i < deferred_.size(); ++i) deferred_[i](finder);
  deferred_.clear();
}

namespace {
// Assets already found, so a level with 300 sprites looks each file up once.
std::unordered_set<std::string>& FoundAssets() {
  static std::unordered_set<std::string> found;
  return found;
}
}  // namespace

void FieldContext::ClearAssetCache() { FoundAssets().clear(); }

void FieldContext::RequireAsset(const std::string& folder, const std::string& name,
                                const char* extensions) const {
  // Found once for this content folder: no file-system path is built for a repeat.
  static std::string foundIn;
  // The keys leave out the content folder, so a change of folder has to empty the cache.
  if (foundIn != Paths::ContentDir().native()) {
    FoundAssets().clear();
    foundIn = Paths::ContentDir().native();
  }
  std::string key;
  key.reserve(folder.size() + 1 + name.size());
  key.append(folder).append(1, '/').append(name);
  if (FoundAssets().count(key)) return;
  std::stringstream exts(extensions);
  std::string ext;
  // The list ".wav,.ogg" tries name.wav, then name.ogg. A miss is not stored, so a file added
  // later is found.
  while (std::getline(exts, ext, ','))
    if (std::filesystem::exists(Paths::ContentDir() / folder / (name + ext))) {
      FoundAssets().insert(key);
      return;
    }
  Fail("names \"" + name + "\", but there is no such file in " + folder + "/");
}
