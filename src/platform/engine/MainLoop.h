#pragma once

#include "platform/engine/CommandLine.h"

// Runs the program as the command line asks: start-up, the first scene, the
// frames with replayed or recorded input, the screenshot and the report.
// Returns the process exit code (0 normal, 2 bad content or arguments).
int RunGame(const LaunchOptions& options);
