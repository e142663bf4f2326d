/*
 * Turns an object definition that names a template into one plain definition by laying its keys
 * over the template's. Expansion resolves the template's own chain first, merges the definition
 * over that result, and expands the merged children last. Merging works on copies, so the parsed
 * inputs stay unchanged. A definition without a template comes back as it is, children included.
 */
#include "platform/content/TemplateMerge.h"

#include "platform/content/FieldContext.h"

using nlohmann::json;

namespace {
// Depth starts at 0, so depth 8 still expands and depth 9 fails; a step into a child counts like a
// step into a template.
constexpr int kMaxTemplateDepth = 8;

// A key's text, or `fallback` when it is missing or not a text (the loader reports that one later).
std::string TextOr(const json& def, const char* key, const char* fallback) {
  if (!def.is_object()) return fallback;
  auto it = def.find(key);
  return it != def.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Goes one level deep: a nested object or list in `over` replaces the base value whole.
void MergeShallow(json& base, const json& over) {
  if (!base.is_object() || !over.is_object()) {
    base = over;
    return;
  }
  for (auto& [k, v] : over.items()) base[k] = v;
}

// Each override component updates the next base component of the same type.
json MergeComponents(const json& base, const json& over) {
  if (!base.is_array() || !over.is_array()) return over;
  json out = base;
  std::vector<bool> used(out.size(), false);
  for (const json& c : over) {
    bool merged = false;
    for (size_t i = 0; i < out.size() && !merged; ++i) {
      // The fallbacks differ so that two components without a type never match.
      if (used[i] || TextOr(out[i], "type", "") != TextOr(c, "type", "?")) continue;
      MergeShallow(out[i], c);
      used[i] = merged = true;
    }
    if (!merged) out.push_back(c);
  }
  return out;
}

// Base children are not marked as taken, so a second override with the same name merges over the
// first one's result.
json MergeChildren(const json& base, const json& over) {
  if (!base.is_array() || !over.is_array()) return over;
  json out = base;
  for (const json& c : over) {
    bool merged = false;
    for (json& b : out)
      if (!merged && c.is_object() && c.contains("name") && TextOr(b, "name", "") == TextOr(c, "name", "")) {
        b = MergeObjectDefs(b, c);
        merged = true;
      }
    if (!merged) out.push_back(c);
  }
  return out;
}
}  // namespace

json MergeObjectDefs(const json& base, const json& over) {
  json out = base;
  for (auto& [key, value] : over.items()) {
    if (key == "components" && out.contains(key))
      out[key] = MergeComponents(out[key], value);
    else if (key == "children" && out.contains(key))
      out[key] = MergeChildren(out[key], value);
    else if ((key == "transform" || key == "sprite" || key == "collider" || key == "body") &&
             out.contains(key))
      MergeShallow(out[key], value);
    else
      out[key] = value;
  }
  return out;
}

json ExpandTemplates(const json& def, FieldContext& ctx, int depth) {
  if (!def.is_object() || !def.contains("template")) return def;
  ctx.SetField("template");
  if (depth > kMaxTemplateDepth) ctx.Fail("templates nest too deep (a template that includes itself?)");
  if (!def["template"].is_string()) ctx.Fail("expected a template name");
  json base = ExpandTemplates(LoadTemplate(def["template"].get<std::string>(), ctx), ctx, depth + 1);
  json over = def;
  over.erase("template");
  json merged = MergeObjectDefs(base, over);
  // Runs after the merge, so an override's keys are already in a child when its own template is
  // laid beneath them.
  if (merged.contains("children"))
    for (json& child : merged["children"]) child = ExpandTemplates(child, ctx, depth + 1);
  ctx.SetField("");
  return merged;
}
