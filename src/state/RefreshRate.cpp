// Frame-rate target of the settings object: the display's full, half or third
// rate, above 24 frames per second.
#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/store/PreferenceStore.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

int GameSettings::TruncatedRefreshRate() { return static_cast<int>(Application::RefreshRate()); }

int GameSettings::FrameRateTarget(int displayHz, int savedFps) {
  if (displayHz < savedFps) return displayHz;
  int target = savedFps;
  if (target != displayHz && target != displayHz / 2 && target != displayHz / 3) target = displayHz;
  if (target <= 24) target = displayHz;
  return target;
}

void GameSettings::LoadRefreshRate() {
  Time::targetFrameRate =
      FrameRateTarget(TruncatedRefreshRate(), PreferenceStore::Instance().GetInt(SaveKeys::framerate));
}

void GameSettings::SaveRefreshRate() {
  // The saved rate is the rounded one (59.94 → 60), unlike the truncated target.
  PreferenceStore::Instance().SetInt(SaveKeys::framerate,
                                     static_cast<int>(std::lround(Application::RefreshRate())));
}
