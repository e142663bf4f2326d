#include "platform/engine/Report.h"

#include <fstream>
#include <map>

#include "platform/core/ComponentType.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

using nlohmann::json;

namespace {
std::vector<std::pair<std::string, std::function<json()>>>& Sections() {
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
  SceneManager& sm = SceneManager::Instance();
  json objects = json::array();
  for (Scene* s : {&sm.Active(), &sm.Persistent()})
    for (const auto& o : s->Objects())
      if (!o->IsDestroyed()) objects.push_back(DescribeObject(*o));
  json report = {{"frames", frames}, {"scene", sm.ActiveName()}, {"objects", objects}, {"state", json::object()}};
  for (auto& [name, make] : Sections()) report[name] = make();
  report["log"] = Log::Lines();
  return report;
}

bool Report::Write(const std::filesystem::path& file, int frames) {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp);
    if (!out) return false;
    out << Build(frames).dump(1) << '\n';
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}
