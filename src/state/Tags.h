#pragma once

// Tags by which code and content find each other, spelt once.
namespace Tags {
inline constexpr const char* player = "Player";                              // each character
inline constexpr const char* direction = "Direction";                        // a usable sign
inline constexpr const char* directionDeactivated = "DirectionDeactivated";  // a placeholder sign
inline constexpr const char* teleporter = "Teleporter";
inline constexpr const char* spintop = "Spintop";
inline constexpr const char* freeMovementArea = "FreeMovementArea";  // water
inline constexpr const char* grappleHook = "GrappleHook";            // the hook item
inline constexpr const char* increase = "Increase";                  // the enlarging laser
inline constexpr const char* key = "Key";                            // an orb for both characters
inline constexpr const char* keyP1 = "KeyP1";                        // an orb for co-op player 1
inline constexpr const char* keyP2 = "KeyP2";                        // an orb for co-op player 2
inline constexpr const char* orbLight = "OrbLight";
inline constexpr const char* jelly = "Jelly";
inline constexpr const char* barrier = "Barrier";
inline constexpr const char* enemy = "Enemy";
inline constexpr const char* obstacle = "Obstacle";
inline constexpr const char* bullet = "Bullet";
inline constexpr const char* wallCollider = "WallCollider";  // a side wall
inline constexpr const char* topSide = "TopSide";
inline constexpr const char* bottomSide = "BottomSide";
inline constexpr const char* untagged = "Untagged";  // used up: no search or contact finds it
}  // namespace Tags
