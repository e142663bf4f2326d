#pragma once

#include <nlohmann/json.hpp>

#include "LevelDescription.h"

// Turns a description into the level's scene: camera, frame, character(s),
// the level interface and the elements, each element a copy of its template
// with only the fields that differ. Same description, same bytes.
nlohmann::ordered_json BuildScene(const LevelDescription& level, const std::filesystem::path& templatesDir);
