#pragma once

#include <string>
#include <vector>

// The solve tool's command line: one scene, one level description, or every
// description of the campaign spread over worker processes.
class SolveCommand {
 public:
  static int Run(const std::vector<std::string>& args, const std::string& self);
};
