#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "LevelDescription.h"

// A rectangle in world units, axis-aligned.
struct WorldBox {
  double left = 0, bottom = 0, right = 0, top = 0;

  // How far two boxes reach into each other along each axis; negative when apart.
  double OverlapX(const WorldBox& o) const;
  double OverlapY(const WorldBox& o) const;
};

// Where an element shows on screen over its whole life: its picture's box,
// turned by a fixed rotation and swept along its track when it moves.
struct ElementFootprint {
  WorldBox box;
  bool decoration = false;  // crosses the screen on its own (clouds, birds): may pass over anything
  bool area = false;        // an area that other elements sit in (water)
  bool enemy = false;       // tagged "Enemy": the shield is offered
};

// `templ` is the element's template as read from content/templates.
ElementFootprint FootprintOf(const LevelElement& element, const nlohmann::ordered_json& templ);
