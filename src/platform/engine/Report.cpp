#include "platform/engine/Report.h"

#include <fstream>
#include <map>

#include "platform/core/ComponentType.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

using nlohmann::json;

namespace {
std::vector<std::pair<std::string, std::function<json()>>>& Sections() {
  // Built on first use, so a section can be added even while other source files are still
  // initialising their statics.
  static std::vector<std::pair<std::string, std::function<json()>>> sections;
  return sections;
}

json VecJson(Vec3 v) { return {v.x, v.y, v.z}; }
}  // namespace

void Report::AddSection(std::string name, std::function<json()> make) {
  for (auto& [n, f] : Sections())
    if (n == name) {
      f = std::move(make);
      return;
    }
  Sections().emplace_back(std::move(name), std::move(make));
}

void Report::ClearSections() { Sections().clear(); }

json Report::DescribeObject(const Object& o) {
  json components = json::array();
  for (const auto& c : o.Components()) {
    json fields = json::object();
    // The [] creates the field as null before write fills it, so a field whose writer sets nothing
    // still shows up.
    for (const FieldDesc& f : c->Type().fields) f.write(*c, fields[f.name]);
    components.push_back({{"type", c->Type().name}, {"enabled", c->enabled}, {"fields", fields}});
  }
  return {{"path", o.Path()},
          {"name", o.name},
          {"tag", o.tag},
          {"active", o.ActiveInHierarchy()},
          {"position", VecJson(o.transform.GetPosition())},
          {"rotation", o.transform.GetRotation()},
          {"scale", VecJson(o.transform.GetLocalScale())},
          {"components", components}};
}

json Report::Build(int frames) {
  json report = Head(frames);
  if (!report.contains("objects")) report["objects"] = DescribeObjects();
  return report;
}

json Report::Head(int frames) {
  SceneManager& sm = SceneManager::Instance();
  json head = {{"frames", frames}, {"scene", sm.ActiveName()}, {"state", json::object()}};
  // Runs after the built-in keys are set, so a section named "state" replaces the empty default;
  // "log" is set afterwards and wins over a section of that name.
  for (auto& [name, make] : Sections()) head[name] = make();
  head["log"] = Log::Lines();
  return head;
}

json Report::DescribeObjects() {
  json objects = json::array();
  ForEachReported([&](const Object& o) { objects.push_back(DescribeObject(o)); });
  return objects;
}

void Report::ForEachReported(const std::function<void(const Object&)>& visit) {
  SceneManager& sm = SceneManager::Instance();
  // Objects of the active scene come first, then the persistent ones; those already destroyed but
  // still listed are skipped.
  for (Scene* s : {&sm.Active(), &sm.Persistent()})
    for (const auto& o : s->Objects())
      if (!o->IsDestroyed()) visit(*o);
}

namespace {
// A name from content or the store may hold bytes that are not UTF-8: they are written
// as U+FFFD, so the report is still written and still valid JSON.
std::string Text(const json& value, int indent = -1) {
  return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

// `value` as it stands at `depth` inside a report written with one space per level.
void WriteNested(std::ostream& out, const json& value, int depth) {
  std::string text = Text(value, 1);
  std::string indent(static_cast<size_t>(depth), ' ');
  size_t from = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
    out.write(text.data() + from, static_cast<std::streamsize>(at + 1 - from)) << indent;
    from = at + 1;
  }
  out.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

// The objects one at a time: a report of a large scene never holds them all at once.
void WriteObjects(std::ostream& out) {
  bool first = true;
  Report::ForEachReported([&](const Object& o) {
    out << (first ? "[\n  " : ",\n  ");
    WriteNested(out, Report::DescribeObject(o), 2);
    first = false;
  });
  // With no objects `first` is still true, and the result is the "[]" that dump gives for an empty
  // array.
  out << (first ? "[]" : "\n ]");
}
}  // namespace

void Report::WriteTo(std::ostream& out, int frames) {
  json head = Head(frames);
  if (head.contains("objects")) {  // a section of that name replaces the objects
    out << Text(head, 1);
    return;
  }
  // The keys in the order the JSON library sorts them, the objects among them.
  const std::string objects = "objects";
  bool objectsWritten = false;
  const char* separator = "{\n ";
  for (auto& [key, value] : head.items()) {
    if (!objectsWritten && objects < key) {
      out << separator << "\"objects\": ";
      WriteObjects(out);
      separator = ",\n ";
      objectsWritten = true;
    }
    out << separator << Text(json(key)) << ": ";
    WriteNested(out, value, 1);
    separator = ",\n ";
  }
  if (!objectsWritten) {
    out << separator << "\"objects\": ";
    WriteObjects(out);
  }
  out << "\n}";
}

bool Report::Write(const std::filesystem::path& file, int frames) {
  std::filesystem::path tmp = file;
  // The suffix is appended to the full name, so the temporary file sits in the target's folder and
  // the rename stays within one file system.
  tmp += ".tmp";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(tmp);
    if (!out) return false;
    WriteTo(out, frames);
    out << '\n';
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}
