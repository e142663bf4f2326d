/*
 * Selects at compile time, by a field's C++ type, the FieldCodec that reads it from JSON and
 * writes it back. Plain types are only declared here; enumerations, lists, component references
 * and pointers are templates, which reach JSON through the FieldJson functions and hand each list
 * element to its own type's codec. References are read in two steps: the path is stored at once
 * and the target is looked up by a deferred callback, so the field must not move in between.
 * kResolvedAfterBuilding marks the types that work this way.
 */
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/FieldContext.h"
#include "platform/content/ReferenceFinder.h"
#include "platform/content/References.h"
#include "platform/core/Vec.h"

// Names of an enumeration's members in declaration order, starting at 0. Game
// code specialises this next to each enumeration that content can set:
//   template <> struct EnumNames<Direction> { static constexpr std::array names{"Up", "Down"}; };
template <class E>
struct EnumNames;

// An enumeration without an EnumNames specialisation does not match, so using its codec fails to
// compile. The specialisation must be visible before the codec is first used with that type.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::names;
};

// Completes messages of the form "expected ..., got ...", for example: the number 2.5, the text
// "Up", a list, null.
std::string JsonKind(const nlohmann::json& j);

// The few JSON operations the codec templates need, compiled once in
// FieldCodec.cpp so that component files never instantiate the JSON library.
namespace FieldJson {
bool IsNull(const nlohmann::json& j);
bool IsString(const nlohmann::json& j);
// Call only after IsString: the JSON library throws its own error for any other kind, one that
// does not name the field.
std::string String(const nlohmann::json& j);
bool IsArray(const nlohmann::json& j);
size_t Size(const nlohmann::json& j);
// i must be below Size(j). The result refers into j and lives no longer than it.
const nlohmann::json& At(const nlohmann::json& j, size_t i);
void SetNull(nlohmann::json& out);
void SetString(nlohmann::json& out, std::string_view s);
void SetInt(nlohmann::json& out, long long v);
void MakeArray(nlohmann::json& out);
// Adds an element and returns it to be filled. Use the reference before the next Append, which may
// move the elements.
nlohmann::json& Append(nlohmann::json& array);
}  // namespace FieldJson

// Reads and writes one field type. Every read checks the JSON type first and
// fails through the context, which names file, object and field.
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static constexpr const char* name = "bool";
  static void Read(bool& m, const nlohmann::json& j, FieldContext& c);
  static void Write(bool m, nlohmann::json& out);
};

template <>
struct FieldCodec<int> {
  static constexpr const char* name = "int";
  static void Read(int& m, const nlohmann::json& j, FieldContext& c);
  static void Write(int m, nlohmann::json& out);
};

template <>
struct FieldCodec<float> {
  static constexpr const char* name = "float";
  static void Read(float& m, const nlohmann::json& j, FieldContext& c);
  static void Write(float m, nlohmann::json& out);
};

template <>
struct FieldCodec<double> {
  static constexpr const char* name = "double";
  static void Read(double& m, const nlohmann::json& j, FieldContext& c);
  static void Write(double m, nlohmann::json& out);
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* name = "string";
  static void Read(std::string& m, const nlohmann::json& j, FieldContext& c);
  static void Write(const std::string& m, nlohmann::json& out);
};

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* name = "Vec2";
  static void Read(Vec2& m, const nlohmann::json& j, FieldContext& c);
  static void Write(Vec2 m, nlohmann::json& out);
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* name = "Vec3";
  static void Read(Vec3& m, const nlohmann::json& j, FieldContext& c);
  static void Write(Vec3 m, nlohmann::json& out);
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* name = "Color";
  // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.
  static void Read(Color& m, const nlohmann::json& j, FieldContext& c);
  // Writes four numbers in every case, also for a colour that was read from "#rrggbb" text.
  static void Write(Color m, nlohmann::json& out);
};

// A name's position is the enumerator's value, so the enumerators must run 0, 1, 2 and so on in
// the order of the names. With names {"Up", "Down"}, "Down" is found at i = 1 and becomes
// static_cast<E>(1). The match is exact, so "down" fails and the message lists the choices.
template <NamedEnum E>
struct FieldCodec<E> {
  static constexpr const char* name = "enum";
  static void Read(E& m, const nlohmann::json& j, FieldContext& c) {
    if (!FieldJson::IsString(j)) c.Fail("expected one of " + Choices() + ", got " + JsonKind(j));
    std::string given = FieldJson::String(j);
    const auto& names = EnumNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == given) {
        m = static_cast<E>(i);
        return;
      }
    c.Fail("expected one of " + Choices() + ", got \"" + given + "\"");
  }
  static void Write(E m, nlohmann::json& out) {
    // A negative value becomes a huge size_t, fails the bounds test below and goes out as a
    // number: -1 turns into 18446744073709551615 and back into -1 in the cast to long long.
    auto i = static_cast<size_t>(m);
    const auto& names = EnumNames<E>::names;
    if (i < names.size())
      FieldJson::SetString(out, names[i]);
    else
      FieldJson::SetInt(out, static_cast<long long>(i));
  }
  static std::string Choices() {
    std::string s;
    // The separator goes in front of each name but the first: "Up, Down".
    for (std::string_view n : EnumNames<E>::names) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
  }
};

template <class M>
struct FieldCodec<std::vector<M>> {
  static constexpr const char* name = "list";
  static void Read(std::vector<M>& m, const nlohmann::json& j, FieldContext& c) {
    if (!FieldJson::IsArray(j)) c.Fail("expected a list, got " + JsonKind(j));
    // Resizing invalidates element addresses that deferred references hold: size first.
    size_t n = FieldJson::Size(j);
    // Emptied first so that every element starts at its default. A null reference leaves its
    // target untouched, so reading [null, "B"] over an old list would otherwise keep the old first
    // reference.
    m.clear();
    m.resize(n);
    for (size_t i = 0; i < n; ++i) FieldCodec<M>::Read(m[i], FieldJson::At(j, i), c);
  }
  static void Write(const std::vector<M>& m, nlohmann::json& out) {
    // Made a list before the loop, so an empty vector is written as [] and not as null.
    FieldJson::MakeArray(out);
    // Each appended element is filled before the next Append, as its reference requires.
    for (const auto& v : m) FieldCodec<M>::Write(v, FieldJson::Append(out));
  }
};

template <>
struct FieldCodec<ObjectRef> {
  static constexpr const char* name = "ref Object";
  static void Read(ObjectRef& m, const nlohmann::json& j, FieldContext& c);
  static void Write(const ObjectRef& m, nlohmann::json& out);
};

// Content names only the object; which component is meant follows from T. That is why the lookup
// is a template here, while the one for ObjectRef is compiled once.
template <class T>
struct FieldCodec<ComponentRef<T>> {
  static constexpr const char* name = "ref Component";
  static void Read(ComponentRef<T>& m, const nlohmann::json& j, FieldContext& c) {
    if (FieldJson::IsNull(j)) return;
    if (!FieldJson::IsString(j)) c.Fail("expected the name of an object, got " + JsonKind(j));
    m.path = FieldJson::String(j);
    // The callback outlives this call, so it gets its own copy of the location and the owner and
    // does not touch the context.
    FieldContext where = c.Location();
    Object* owner = c.currentObject;
    c.Defer([&m, where, owner](const ReferenceFinder& finder) {
      Object* o = finder.Find(m.path, owner);
      if (!o) where.Fail("refers to \"" + m.path + "\", which is not in the scene");
      // From here on c is the component found, hiding the context of the same name; faults go
      // through `where`.
      T* c = o->GetComponent<T>();
      if (!c) where.Fail("refers to \"" + m.path + "\", which lacks the component this field needs");
      m.Set(c);
    });
  }
  // Writes the path of the object that holds the component, which is the text Read expects.
  static void Write(const ComponentRef<T>& m, nlohmann::json& out) {
    if (m.get())
      FieldJson::SetString(out, m.get()->GetObject().Path());
    else
      FieldJson::SetNull(out);
  }
};

// Values that point into the scene and are found only once it is built: they are read
// at every build; every other value is complete once read.
template <class M>
inline constexpr bool kResolvedAfterBuilding = false;
// A codec that defers its lookup needs a specialisation here, or its type counts as complete once
// read.
template <>
inline constexpr bool kResolvedAfterBuilding<ObjectRef> = true;
template <class T>
inline constexpr bool kResolvedAfterBuilding<ComponentRef<T>> = true;
// A list follows its elements, at any depth: true for std::vector<std::vector<ObjectRef>>, false
// for std::vector<int>.
template <class M>
inline constexpr bool kResolvedAfterBuilding<std::vector<M>> = kResolvedAfterBuilding<M>;

template <>
struct FieldCodec<SpriteName> {
  static constexpr const char* name = "sprite";
  static void Read(SpriteName& m, const nlohmann::json& j, FieldContext& c);
  // A missing name is written as empty text, not null, because Read accepts only text.
  static void Write(const SpriteName& m, nlohmann::json& out) { FieldJson::SetString(out, m.name); }
};

template <>
struct FieldCodec<SoundName> {
  static constexpr const char* name = "sound";
  static void Read(SoundName& m, const nlohmann::json& j, FieldContext& c);
  // The name still has its "music/" prefix, so reading it back looks in the same folder.
  static void Write(const SoundName& m, nlohmann::json& out) { FieldJson::SetString(out, m.name); }
};

template <>
struct FieldCodec<TemplateName> {
  static constexpr const char* name = "template";
  static void Read(TemplateName& m, const nlohmann::json& j, FieldContext& c);
  static void Write(const TemplateName& m, nlohmann::json& out) { FieldJson::SetString(out, m.name); }
};

// Run-time pointers are reported by the path of what they point at.
template <class P>
requires std::is_pointer_v<P>
struct FieldCodec<P> {
  static constexpr const char* name = "pointer";
  // There is no Read, so a pointer field can be reported but not set from content.
  static void Write(P p, nlohmann::json& out) {
    // An Object has a path of its own; any other type must offer GetObject(), as components do.
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>) {
      // A destroyed object is written as null, like no object. The test itself follows p, so the
      // memory must still be there.
      if (p && !p->IsDestroyed())
        FieldJson::SetString(out, p->Path());
      else
        FieldJson::SetNull(out);
    } else {
      if (p)
        FieldJson::SetString(out, p->GetObject().Path());
      else
        FieldJson::SetNull(out);
    }
  }
};
