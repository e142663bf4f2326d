#pragma once

#include <string>

// Makes a run that starts at `firstScene` look as if it had come there from
// the start screen: unless that scene is the start screen itself, the two
// persistent objects ("GameSettings" with its start-up decision on the store,
// and "GameAudio") are created first. Passed to RunGame as its `prepare`.
class Bootstrap {
 public:
  static void Prepare(const std::string& firstScene);
  // The start screen makes these objects itself.
  static bool NeedsPersistentObjects(const std::string& firstScene);
};
