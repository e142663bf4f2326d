#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/FieldContext.h"
#include "platform/content/References.h"
#include "platform/core/Vec.h"

// Names of an enumeration's members in declaration order, starting at 0. Game
// code specialises this next to each enumeration that content can set:
//   template <> struct EnumNames<Direction> { static constexpr std::array names{"Up", "Down"}; };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

std::string JsonKind(const nlohmann::json& j);

// Reads and writes one field type. Every read checks the JSON type first and
// fails through the context, which names file, object and field.
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static constexpr const char* name = "bool";
  static void Read(bool& m, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_boolean()) c.Fail("expected true or false, got " + JsonKind(j));
    m = j.get<bool>();
  }
  static nlohmann::json Write(bool m) { return m; }
};

template <>
struct FieldCodec<int> {
  static constexpr const char* name = "int";
  static void Read(int& m, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_number_integer()) c.Fail("expected a whole number, got " + JsonKind(j));
    m = j.get<int>();
  }
  static nlohmann::json Write(int m) { return m; }
};

template <>
struct FieldCodec<float> {
  static constexpr const char* name = "float";
  static void Read(float& m, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_number()) c.Fail("expected a number, got " + JsonKind(j));
    m = j.get<float>();
  }
  static nlohmann::json Write(float m) { return m; }
};

template <>
struct FieldCodec<double> {
  static constexpr const char* name = "double";
  static void Read(double& m, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_number()) c.Fail("expected a number, got " + JsonKind(j));
    m = j.get<double>();
  }
  static nlohmann::json Write(double m) { return m; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* name = "string";
  static void Read(std::string& m, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_string()) c.Fail("expected a text, got " + JsonKind(j));
    m = j.get<std::string>();
  }
  static nlohmann::json Write(const std::string& m) { return m; }
};

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* name = "Vec2";
  static void Read(Vec2& m, const nlohmann::json& j, FieldContext& c);
  static nlohmann::json Write(Vec2 m) { return {m.x, m.y}; }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* name = "Vec3";
  static void Read(Vec3& m, const nlohmann::json& j, FieldContext& c);
  static nlohmann::json Write(Vec3 m) { return {m.x, m.y, m.z}; }
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* name = "Color";
  // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.
  static void Read(Color& m, const nlohmann::json& j, FieldContext& c);
  static nlohmann::json Write(Color m) { return {m.r, m.g, m.b, m.a}; }
};

template <NamedEnum E>
struct FieldCodec<E> {
  static constexpr const char* name = "enum";
  static void Read(E& m, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_string()) c.Fail("expected one of " + Choices() + ", got " + JsonKind(j));
    const auto& names = EnumNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == j.get<std::string>()) {
        m = static_cast<E>(i);
        return;
      }
    c.Fail("expected one of " + Choices() + ", got \"" + j.get<std::string>() + "\"");
  }
  static nlohmann::json Write(E m) {
    auto i = static_cast<size_t>(m);
    const auto& names = EnumNames<E>::names;
    return i < names.size() ? nlohmann::json(std::string(names[i])) : nlohmann::json(static_cast<int>(i));
  }
  static std::string Choices() {
    std::string s;
    for (std::string_view n : EnumNames<E>::names) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
  }
};

template <class M>
struct FieldCodec<std::vector<M>> {
  static constexpr const char* name = "list";
  static void Read(std::vector<M>& m, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_array()) c.Fail("expected a list, got " + JsonKind(j));
    // Resizing invalidates element addresses that deferred references hold: size first.
    m.clear();
    m.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<M>::Read(m[i], j[i], c);
  }
  static nlohmann::json Write(const std::vector<M>& m) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : m) out.push_back(FieldCodec<M>::Write(v));
    return out;
  }
};

template <>
struct FieldCodec<ObjectRef> {
  static constexpr const char* name = "ref Object";
  static void Read(ObjectRef& m, const nlohmann::json& j, FieldContext& c);
  static nlohmann::json Write(const ObjectRef& m);
};

template <class T>
struct FieldCodec<ComponentRef<T>> {
  static constexpr const char* name = "ref Component";
  static void Read(ComponentRef<T>& m, const nlohmann::json& j, FieldContext& c) {
    if (j.is_null()) return;
    if (!j.is_string()) c.Fail("expected the name of an object, got " + JsonKind(j));
    m.path = j.get<std::string>();
    FieldContext where = c;
    Object* owner = c.currentObject;
    c.Defer([&m, where, owner](Scene& scene) {
      Object* o = FieldContext::FindForReference(scene, m.path, owner);
      if (!o) where.Fail("refers to \"" + m.path + "\", which is not in the scene");
      m.component = o->GetComponent<T>();
      if (!m.component) where.Fail("refers to \"" + m.path + "\", which lacks the component this field needs");
    });
  }
  static nlohmann::json Write(const ComponentRef<T>& m) {
    return m.get() ? nlohmann::json(m.get()->GetObject().Path()) : nlohmann::json(nullptr);
  }
};

template <>
struct FieldCodec<SpriteName> {
  static constexpr const char* name = "sprite";
  static void Read(SpriteName& m, const nlohmann::json& j, FieldContext& c);
  static nlohmann::json Write(const SpriteName& m) { return m.name; }
};

template <>
struct FieldCodec<SoundName> {
  static constexpr const char* name = "sound";
  static void Read(SoundName& m, const nlohmann::json& j, FieldContext& c);
  static nlohmann::json Write(const SoundName& m) { return m.name; }
};

template <>
struct FieldCodec<TemplateName> {
  static constexpr const char* name = "template";
  static void Read(TemplateName& m, const nlohmann::json& j, FieldContext& c);
  static nlohmann::json Write(const TemplateName& m) { return m.name; }
};

// Run-time pointers are reported by the path of what they point at.
template <class P>
  requires std::is_pointer_v<P>
struct FieldCodec<P> {
  static constexpr const char* name = "pointer";
  static nlohmann::json Write(P p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>)
      return p->IsDestroyed() ? nlohmann::json(nullptr) : nlohmann::json(p->Path());
    else
      return p->GetObject().Path();
  }
};
