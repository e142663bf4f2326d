// Loads every scene and template of a content folder through the game's own
// loader and stops at the first fault, naming file, object and field.
// Usage: content_check [CONTENT_DIR]   (exit 0: all good, 2: a fault)
#include <filesystem>
#include <iostream>

#include "game/GameComponents.h"
#include "platform/content/ContentChecker.h"
#include "platform/core/Log.h"
#include "platform/engine/PlatformComponents.h"

int main(int argc, char** argv) {
  std::filesystem::path content = argc > 1 ? argv[1] : TAPWAY_CONTENT_DIR;
  Log::SetEcho(false);
  RegisterPlatformComponents();
  RegisterGameComponents();
  ContentChecker::Result r = ContentChecker::CheckFolder(content);
  if (!r.ok) {
    std::cerr << r.error << '\n';
    return 2;
  }
  std::cout << "content_check: " << r.scenes << " scenes and " << r.templates << " templates load\n";
  return 0;
}
