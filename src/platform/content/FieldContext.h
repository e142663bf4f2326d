#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"

class Object;
class ReferenceFinder;
class Scene;

// Where a value is being read, for error messages, and the references that can
// only be resolved once the whole scene exists.
class FieldContext {
 public:
  FieldContext() = default;
  // A copy keeps where it reads, not the pending references: every reference
  // keeps a copy for its error message, and copies that carried the list
  // would nest it once per reference.
  FieldContext(const FieldContext& o)
      : file(o.file),
        objectPath(o.objectPath),
        field(o.field),
        fieldOwner(o.fieldOwner),
        copyOf(o.copyOf),
        currentObject(o.currentObject),
        depth(o.depth) {}
  FieldContext& operator=(const FieldContext&) = delete;

  std::string file;
  std::string objectPath;
  std::string field;
  std::string fieldOwner;  // the component whose field is read ("BoxCollider"), or empty
  std::string copyOf;      // the template file of the copy being read ("templates/Sign.json"), or empty

  void SetField(std::string_view owner, std::string_view name) {
    fieldOwner = owner;
    field = name;
  }
  void SetField(std::string_view name) { SetField({}, name); }

  [[noreturn]] void Fail(const std::string& what) const;
  // Where we are, without the pending references: what a deferred check keeps
  // for its error message (a full copy would carry every earlier reference along).
  FieldContext Location() const;
  std::string Where() const;

  // References, resolved once the whole scene is built.
  using Resolver = std::function<void(const ReferenceFinder&)>;
  void Defer(Resolver r) { deferred_.push_back(std::move(r)); }
  void ResolveAll(Scene& scene);
  Object* currentObject = nullptr;  // the object whose fields are being read
  int depth = 0;                    // how many objects enclose the one being read

  // Asset checks: the file must exist in the content folder.
  void RequireAsset(const std::string& folder, const std::string& name, const char* extensions) const;
  static void ClearAssetCache();

 private:
  std::vector<Resolver> deferred_;
};
