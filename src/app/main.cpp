/*
 * Turns the command line into launch options and hands them to the game loop. Help exits with 0,
 * bad arguments or paths with 2, and otherwise RunGame's result is the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "game/Bootstrap.h"
#include "game/GameComponents.h"
#include "platform/core/Paths.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/PlatformComponents.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseCommandLine(args);
  if (parsed.help) {
    std::cout << UsageText();
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "tapway: " << parsed.error << " (see --help)\n";
    return 2;
  }
  LaunchOptions options = *parsed.options;
  // Every file and folder the options name is checked before anything runs.
  if (std::string problem = CheckLaunchPaths(options); !problem.empty()) {
    std::cerr << "tapway: " << problem << '\n';
    return 2;
  }
  // The built-in content folder fills in only when the options name none.
  if (options.contentDir.empty()) options.contentDir = TAPWAY_CONTENT_DIR;
  // Both component sets are registered before RunGame starts.
  RegisterPlatformComponents();
  RegisterGameComponents();
  return RunGame(options, Bootstrap::Prepare);
}
