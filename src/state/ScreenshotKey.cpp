/*
 * Saves the drawn screen as a numbered PNG: Capture makes the folder, lets NextFile find a free
 * name and hands that to the engine.
 */
#include "state/ScreenshotKey.h"

#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Engine.h"

std::filesystem::path ScreenshotKey::Folder() { return Paths::DataDir() / "screenshots"; }

std::filesystem::path ScreenshotKey::NextFile(const std::filesystem::path& folder) {
  // Counts up without limit: old captures are never overwritten.
  for (unsigned long long n = 0;; ++n) {
    std::filesystem::path file = folder / ("Screenshot" + std::to_string(n) + ".png");
    std::error_code ec;
    // With an error code, exists() returns false instead of throwing, so a failed lookup also ends
    // the loop.
    if (!std::filesystem::exists(file, ec)) return file;
  }
}

bool ScreenshotKey::Capture() {
  if (!Engine::Drawing()) {
    Log::Warning("Screenshot skipped: nothing is drawn in this run");
    return false;
  }
  std::error_code ec;
  // A folder that is already there is no error, so this can run on each press.
  std::filesystem::create_directories(Folder(), ec);
  if (ec) {
    Log::Error("Screenshot skipped: cannot make " + Folder().string() + ": " + ec.message());
    return false;
  }
  std::filesystem::path file = NextFile(Folder());
  if (!Engine::Screenshot(file.string())) return false;
  Log::Info("Screenshot " + file.string());
  return true;
}
