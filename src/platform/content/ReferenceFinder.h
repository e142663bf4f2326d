#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Object;
class Scene;

// Finds what a content reference names once the scene is built: an object by name
// or path ("Panel/Button"), inactive ones too, in the scene and then in the persistent
// set. After a few look-ups the scene's names are sorted, so a menu with hundreds of
// references does not walk all its objects for each.
class ReferenceFinder {
 public:
  explicit ReferenceFinder(Scene& scene) : scene_(scene) {}

  Object* Find(const std::string& path) const;
  // "./Arrow" names a child of `owner`, so a template can point at its own parts
  // however many copies a scene holds.
  Object* Find(const std::string& path, Object* owner) const;

 private:
  Object* FindInScene(std::string_view path) const;

  Scene& scene_;
  mutable int walked_ = 0;                                 // look-ups answered by a walk
  mutable std::vector<std::pair<size_t, size_t>> byName_;  // (hash of the name, place in the scene), sorted
};
