#pragma once

#include <string>

#include "solve/SolveOptions.h"

// Solves every level description under a folder, one worker process per
// level and as many at once as there are cores: the engine is one per
// process, and levels do not depend on each other.
class SolvePool {
 public:
  static int Run(const SolveOptions& options, const std::string& self);
};
