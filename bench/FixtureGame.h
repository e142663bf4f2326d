#pragma once

#include <string>

// A headless game on the built content with the fixture scenes of tests/scenes, on
// a 1080×2340 screen and a fresh data folder, set up as `tapway --scene LEVEL` would
// be; the level itself is loaded by the caller.
void StartFixtureGame(const std::string& level, bool drawing);
