#pragma once

#include <string>
#include <typeindex>

#include "platform/content/FieldCodec.h"
#include "platform/core/ComponentType.h"

// The one list of a component's fields: drives loading, `--report` and the
// content checker. A component declares it in `static void Fields(FieldSet<T>&)`.
template <class T>
class FieldSet {
 public:
  explicit FieldSet(std::vector<FieldDesc>& out) : out_(out) {}

  // A field that content sets and reports show; members of a base class count too.
  template <class M, class B>
  requires std::is_base_of_v<B, T> FieldSet& Add(const char* name, M B::*member) {
    FieldDesc d = Describe(name, member);
    d.read = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
      FieldCodec<M>::Read(static_cast<T&>(c).*member, j, ctx);
    };
    out_.push_back(std::move(d));
    return *this;
  }

  // A field without a working initial value (a speed, a sound, a reference the
  // code follows): a component that leaves it out is a content error.
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  FieldSet& Required(const char* name, M B::*member) {
    Add(name, member);
    out_.back().required = true;
    return *this;
  }

  // Run-time state: reported, never read from content.
  template <class M, class B>
  requires std::is_base_of_v<B, T> FieldSet& Runtime(const char* name, M B::*member) {
    FieldDesc d = Describe(name, member);
    d.content = false;
    out_.push_back(std::move(d));
    return *this;
  }

 private:
  template <class M, class B>
  static FieldDesc Describe(const char* name, M B::*member) {
    FieldDesc d;
    d.name = name;
    d.typeName = FieldCodec<M>::name;
    d.write = [member](const Component& c, nlohmann::json& out) {
      FieldCodec<M>::Write(static_cast<const T&>(c).*member, out);
    };
    return d;
  }
  std::vector<FieldDesc>& out_;
};

// Operations that can be scheduled by name; declared in `static void Operations(OperationSet<T>&)`.
template <class T>
class OperationSet {
 public:
  explicit OperationSet(std::vector<OperationDesc>& out) : out_(out) {}
  OperationSet& Add(const char* name, void (T::*op)()) {
    out_.push_back({name, [op](Component& c) { (static_cast<T&>(c).*op)(); }});
    return *this;
  }

 private:
  std::vector<OperationDesc>& out_;
};

// Builds the registry entry of a component type from its declarations.
template <class T>
ComponentType DescribeComponent(std::string name) {
  ComponentType t;
  t.name = std::move(name);
  t.type = std::type_index(typeid(T));
  t.create = [] { return std::make_unique<T>(); };
  DetectHooks<T>(t);
  if constexpr (requires(FieldSet<T> & f) { T::Fields(f); }) {
    FieldSet<T> f(t.fields);
    T::Fields(f);
  }
  if constexpr (requires(OperationSet<T> & o) { T::Operations(o); }) {
    OperationSet<T> o(t.operations);
    T::Operations(o);
  }
  return t;
}

template <class T>
void RegisterComponent(const char* name) {
  ComponentRegistry::Instance().Add(DescribeComponent<T>(name));
}
