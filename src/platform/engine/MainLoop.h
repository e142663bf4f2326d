#pragma once

#include <functional>
#include <string>

#include "platform/engine/CommandLine.h"

// Runs the program as the command line asks: start-up, the first scene, the
// frames with replayed or recorded input, the screenshot and the report.
// Returns the process exit code (0 normal, 2 bad content or arguments).
// `prepare` runs once the engine is up and before the first scene loads, with
// that scene's name (the game creates its persistent objects there).
int RunGame(const LaunchOptions& options, const std::function<void(const std::string&)>& prepare = {});
