#pragma once

#include <nlohmann/json.hpp>
#include <string>

class FieldContext;

// The parsed template file `name` (cached).
const nlohmann::json& LoadTemplate(const std::string& name, FieldContext& ctx);

// An object definition with its "template" (and the template's own templates)
// replaced by the merged result: the definition's keys override the template's,
// components merge by type in order, children merge by name.
nlohmann::json ExpandTemplates(const nlohmann::json& def, FieldContext& ctx, int depth = 0);

nlohmann::json MergeObjectDefs(const nlohmann::json& base, const nlohmann::json& over);
