/*
 * Converts JSON values into fields and back for the types that need no template, and supplies the
 * JSON helpers that the header's templates call. A Read checks the JSON kind first, then length,
 * range or spelling, and reports a fault through the context; the lines after a Fail count on it
 * not returning. Asset names are stored and then checked with RequireAsset. An object reference
 * takes two steps: Read keeps the path, and a deferred callback looks the object up later.
 */
#include "platform/content/FieldCodec.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"

// Scalars appear with their value, lists and objects by kind alone, so a long list does not flood
// the message.
std::string JsonKind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return j.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string:
      return "the text \"" + j.get<std::string>() + "\"";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::number_float:
      return "the number " + j.dump();
    // Signed and unsigned integers both end up here.
    default:
      return "the number " + j.dump();
  }
}

namespace {
// A float field takes any number a float can hold; a larger one is a fault, not infinity.
float FloatWithinRange(const nlohmann::json& j, FieldContext& c) {
  // Checked as a double before narrowing, because converting a double beyond float's range is
  // undefined: 1e39 fails here, while 0.1 only loses digits. isfinite is needed for NaN, which the
  // comparison with max() would let through.
  double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    c.Fail("expected a number a float can hold (up to 3.4e38), got " + JsonKind(j));
  return static_cast<float>(v);
}

// The caller must have checked that j is a list longer than i: a const JSON list is indexed
// without a bounds check.
float Number(const nlohmann::json& j, size_t i, FieldContext& c) {
  if (!j[i].is_number()) c.Fail("expected numbers in the list, got " + JsonKind(j[i]));
  return FloatWithinRange(j[i], c);
}
}  // namespace

void FieldCodec<Vec2>::Read(Vec2& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_array() || j.size() != 2) c.Fail("expected [x, y], got " + JsonKind(j));
  m = {Number(j, 0, c), Number(j, 1, c)};
}

void FieldCodec<Vec3>::Read(Vec3& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3))
    c.Fail("expected [x, y] or [x, y, z], got " + JsonKind(j));
  // [3, 4] gives z = 0, even when the field held another z before.
  m = {Number(j, 0, c), Number(j, 1, c), j.size() == 3 ? Number(j, 2, c) : 0.0f};
}

void FieldCodec<Color>::Read(Color& m, const nlohmann::json& j, FieldContext& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // Settled before any conversion: std::stoi throws its own exception on "zz" and would take
    // "+f" as 15, so neither may reach it.
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) c.Fail("expected a colour like \"#ff8800\" or \"#ff880080\", got \"" + s + "\"");
    // `at` is where a pair of digits starts, counting the '#' as 0: in "#ff880080" channel(1) is
    // 255/255 = 1, channel(3) is 136/255 = 0.533, channel(5) is 0 and channel(7) is 128/255 =
    // 0.502.
    auto channel = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    m = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.Fail("expected a colour, got " + JsonKind(j));
  m = {Number(j, 0, c), Number(j, 1, c), Number(j, 2, c), j.size() == 4 ? Number(j, 3, c) : 1.0f};
}

void FieldCodec<ObjectRef>::Read(ObjectRef& m, const nlohmann::json& j, FieldContext& c) {
  // null is no fault: the reference stays as it was and no lookup is deferred.
  if (j.is_null()) return;
  if (!j.is_string()) c.Fail("expected the name of an object, got " + JsonKind(j));
  m.path = j.get<std::string>();
  // Taken now for the callback, which runs after c has moved on: `where` lets a late fault still
  // name this field.
  FieldContext where = c.Location();
  Object* owner = c.currentObject;
  // m is captured by reference, so the field must stay at the same address until the callback has
  // run.
  c.Defer([&m, where, owner](const ReferenceFinder& finder) {
    Object* found = finder.Find(m.path, owner);
    if (!found) where.Fail("refers to \"" + m.path + "\", which is not in the scene");
    m.Set(found);
  });
}

void FieldCodec<ObjectRef>::Write(const ObjectRef& m, nlohmann::json& out) {
  // The path comes from the object found, not from m.path; an unresolved reference becomes null
  // even when m.path holds text.
  out = m.get() ? nlohmann::json(m.get()->Path()) : nlohmann::json(nullptr);
}

void FieldCodec<SpriteName>::Read(SpriteName& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_string()) c.Fail("expected a sprite name, got " + JsonKind(j));
  m.name = j.get<std::string>();
  // An empty name is accepted without looking for an asset.
  if (!m.name.empty()) c.RequireAsset("sprites", m.name, ".svg");
}

void FieldCodec<SoundName>::Read(SoundName& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_string()) c.Fail("expected a sound name, got " + JsonKind(j));
  m.name = j.get<std::string>();
  if (m.name.empty()) return;
  // The prefix picks the folder: "music/theme" asks for "theme" in music, "jump" for "jump" in
  // sounds. m.name keeps the prefix.
  if (m.name.rfind("music/", 0) == 0)
    c.RequireAsset("music", m.name.substr(6), ".ogg,.wav");
  else
    c.RequireAsset("sounds", m.name, ".wav,.ogg");
}

void FieldCodec<TemplateName>::Read(TemplateName& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_string()) c.Fail("expected a template name, got " + JsonKind(j));
  m.name = j.get<std::string>();
  if (!m.name.empty()) c.RequireAsset("templates", m.name, ".json");
}

namespace FieldJson {
bool IsNull(const nlohmann::json& j) { return j.is_null(); }
bool IsString(const nlohmann::json& j) { return j.is_string(); }
std::string String(const nlohmann::json& j) { return j.get<std::string>(); }
bool IsArray(const nlohmann::json& j) { return j.is_array(); }
size_t Size(const nlohmann::json& j) { return j.size(); }
const nlohmann::json& At(const nlohmann::json& j, size_t i) { return j[i]; }
void SetNull(nlohmann::json& out) { out = nullptr; }
void SetString(nlohmann::json& out, std::string_view s) { out = std::string(s); }
void SetInt(nlohmann::json& out, long long v) { out = v; }
void MakeArray(nlohmann::json& out) { out = nlohmann::json::array(); }
nlohmann::json& Append(nlohmann::json& array) {
  // The null is a placeholder, for the caller to overwrite through the returned reference.
  array.push_back(nullptr);
  return array.back();
}
}  // namespace FieldJson

void FieldCodec<bool>::Read(bool& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_boolean()) c.Fail("expected true or false, got " + JsonKind(j));
  m = j.get<bool>();
}
void FieldCodec<bool>::Write(bool m, nlohmann::json& out) { out = m; }

void FieldCodec<int>::Read(int& m, const nlohmann::json& j, FieldContext& c) {
  // 2.0 is refused too, since JSON holds it as a floating-point number.
  if (!j.is_number_integer()) c.Fail("expected a whole number, got " + JsonKind(j));
  // Unsigned values are compared as unsigned: read as int64_t, 18446744073709551615 would turn
  // into -1 and pass. 3000000000 fails against INT_MAX.
  bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t{INT_MAX}
                                     : j.get<std::int64_t>() >= INT_MIN && j.get<std::int64_t>() <= INT_MAX;
  if (!fits) c.Fail("expected a whole number from -2147483648 to 2147483647, got " + JsonKind(j));
  m = j.get<int>();
}
void FieldCodec<int>::Write(int m, nlohmann::json& out) { out = m; }

void FieldCodec<float>::Read(float& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_number()) c.Fail("expected a number, got " + JsonKind(j));
  m = FloatWithinRange(j, c);
}
// JSON stores a double, so 0.1f is written as about 0.10000000149.
void FieldCodec<float>::Write(float m, nlohmann::json& out) { out = m; }

void FieldCodec<double>::Read(double& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_number()) c.Fail("expected a number, got " + JsonKind(j));
  // No range check as for float: the JSON library itself holds fractions as doubles.
  m = j.get<double>();
}
void FieldCodec<double>::Write(double m, nlohmann::json& out) { out = m; }

void FieldCodec<std::string>::Read(std::string& m, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_string()) c.Fail("expected a text, got " + JsonKind(j));
  m = j.get<std::string>();
}
void FieldCodec<std::string>::Write(const std::string& m, nlohmann::json& out) { out = m; }

// The braces build a JSON list of numbers, a form that Read accepts.
void FieldCodec<Vec2>::Write(Vec2 m, nlohmann::json& out) { out = {m.x, m.y}; }
void FieldCodec<Vec3>::Write(Vec3 m, nlohmann::json& out) { out = {m.x, m.y, m.z}; }
void FieldCodec<Color>::Write(Color m, nlohmann::json& out) { out = {m.r, m.g, m.b, m.a}; }
