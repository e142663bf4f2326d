#pragma once

#include "LevelDescription.h"

// How far apart two levels are, from what the player meets: the path elements
// in order (kind and position), the number of actions and the length.
//   d = edit distance of the kind sequences
//     + for each pair of elements at the same place in both sequences, |position a - position b| / 2, at most 1
//     + |actions a - actions b| / 4 + |seconds a - seconds b| / 10
// Elements off the path (orbs, hazards) do not count.
double LevelDistance(const LevelDescription& a, const LevelDescription& b);

// Two levels closer than this are too much alike to ship both.
constexpr double kMinLevelDistance = 1.0;
