#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/content/FieldCodec.h"
#include "platform/core/ComponentType.h"

// A field is reached through a member pointer (members of a base class count
// too) or through a callable T& -> M& that finds it in a part the component
// holds, so that a part keeps the field names the content already uses.
template <class Get, class T>
concept FieldAccess =
    std::is_invocable_v<Get, T&> && std::is_lvalue_reference_v<std::invoke_result_t<Get, T&>>;

// The one list of a component's fields: drives loading, `--report` and the
// content checker. A component declares it in `static void Fields(FieldSet<T>&)`.
template <class T>
class FieldSet {
 public:
  explicit FieldSet(std::vector<FieldDesc>& out) : out_(out) {}

  // A field that content sets and reports show.
  template <FieldAccess<T> Get>
  FieldSet& Add(std::string name, Get get) {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
    FieldDesc d = Describe(std::move(name), get);
    d.read = [get](Component& c, const nlohmann::json& j, FieldContext& ctx) {
      FieldCodec<M>::Read(std::invoke(get, static_cast<T&>(c)), j, ctx);
    };
    if constexpr (!kResolvedAfterBuilding<M>)
      d.decode = [get](const nlohmann::json& j, FieldContext& ctx) -> FieldDesc::Setter {
        M value{};
        FieldCodec<M>::Read(value, j, ctx);
        return
            [get, value = std::move(value)](Component& c) { std::invoke(get, static_cast<T&>(c)) = value; };
      };
    out_.push_back(std::move(d));
    return *this;
  }

  // A field without a working initial value (a speed, a sound, a reference the
  // code follows): a component that leaves it out is a content error.
  template <FieldAccess<T> Get>
  FieldSet& Required(std::string name, Get get) {
    Add(std::move(name), get);
    out_.back().required = true;
    return *this;
  }

  // Run-time state: reported, never read from content.
  template <FieldAccess<T> Get>
  FieldSet& Runtime(std::string name, Get get) {
    FieldDesc d = Describe(std::move(name), get);
    d.content = false;
    out_.push_back(std::move(d));
    return *this;
  }

 private:
  template <class Get>
  static FieldDesc Describe(std::string name, Get get) {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
    FieldDesc d;
    d.name = std::move(name);
    d.typeName = FieldCodec<M>::name;
    d.write = [get](const Component& c, nlohmann::json& out) {
      // Reading only: the access path is the same one loading uses.
      FieldCodec<M>::Write(std::invoke(get, const_cast<T&>(static_cast<const T&>(c))), out);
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
