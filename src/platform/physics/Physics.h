#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Vec.h"

class Collider;

// What a line cast met.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point{};           // world point where the line enters the shape
  Vec2 normal{};          // unit surface normal at the point
  float distance = 0.0f;  // world units from the origin
  float fraction = 0.0f;  // distance / the cast's length, 0..1
};

// Whether line casts see trigger shapes; the game's casts look for solid ones.
enum class QueryTriggers { Ignore, Hit };

// Line casts against the game's physics world. A line that starts inside a
// shape hits it at the origin, with the normal against the direction.
class Physics {
 public:
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;  // bit n selects Object::layer n
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                           uint32_t layerMask = AllLayers,
                                           QueryTriggers triggers = QueryTriggers::Ignore);
  // Every shape on the line, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                            uint32_t layerMask = AllLayers,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
  // The line from `from` to `to`.
  static std::optional<RaycastHit> Linecast(Vec2 from, Vec2 to, uint32_t layerMask = AllLayers,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
};
