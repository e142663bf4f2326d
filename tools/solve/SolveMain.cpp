// solve: finds, times and proves the solution of a level by playing it
// through the game. See tools/solve/README.md.
#include <iostream>
#include <string>
#include <vector>

#include "solve/SolveCommand.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return SolveCommand::Run(args, argv[0]);
}
