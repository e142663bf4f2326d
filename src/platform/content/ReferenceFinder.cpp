#include "platform/content/ReferenceFinder.h"

#include <algorithm>
#include <functional>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {
// The first object named `head` that `path` can start at: any object for a bare name,
// a root with the rest of the path below it otherwise.
Object* FirstMatch(Object* o, std::string_view path, size_t slash) {
  if (o->IsDestroyed()) return nullptr;
  if (slash == std::string_view::npos) return o;
  if (o->Parent()) return nullptr;  // a path starts at a root
  return o->FindChild(path.substr(slash + 1));
}

Object* Walk(const Scene& scene, std::string_view path) {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& o : scene.Objects())
    if (o->name == head)
      if (Object* found = FirstMatch(o.get(), path, slash)) return found;
  return nullptr;
}
}  // namespace

Object* ReferenceFinder::FindInScene(std::string_view path) const {
  // A copy made during play resolves a reference or two: walking is cheaper than sorting.
  constexpr int kWalkedLookups = 8;
  if (walked_ < kWalkedLookups) {
    ++walked_;
    return Walk(scene_, path);
  }
  const auto& objects = scene_.Objects();
  if (byName_.empty()) {
    // By the names' hashes, equal hashes in creation order: whole numbers sort fast.
    byName_.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
      byName_.emplace_back(std::hash<std::string_view>{}(objects[i]->name), i);
    std::sort(byName_.begin(), byName_.end());
  }
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  size_t hash = std::hash<std::string_view>{}(head);
  auto it = std::lower_bound(byName_.begin(), byName_.end(), std::pair<size_t, size_t>{hash, 0});
  for (; it != byName_.end() && it->first == hash; ++it) {
    Object* o = objects[it->second].get();
    if (o->name != head) continue;
    if (Object* found = FirstMatch(o, path, slash)) return found;
  }
  return nullptr;
}

Object* ReferenceFinder::Find(const std::string& path) const {
  if (Object* o = FindInScene(path)) return o;
  return Walk(SceneManager::Instance().Persistent(), path);
}

Object* ReferenceFinder::Find(const std::string& path, Object* owner) const {
  if (path.rfind("./", 0) == 0) return owner ? owner->FindChild(path.substr(2)) : nullptr;
  return Find(path);
}
