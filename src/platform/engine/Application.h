#pragma once

#include <string>
#include <vector>

// What the game asks of the device: quitting, web pages, the system language,
// the display's refresh rate.
class Application {
 public:
  static void Quit();
  static bool QuitRequested();
  static void ClearQuit();

  // Opens the page in the system browser; headless runs only remember it.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();

  // The device's preferred language as an English name ("German", "Portuguese"…),
  // from the platform's locale list; tests override it.
  static std::string SystemLanguage();
  static void SetSystemLanguageOverride(std::string languageName);

  // Display refresh rate in Hz as the platform reports it (59.94 stays 59.94).
  static double RefreshRate();
  static void SetRefreshRateOverride(double hz);

  static bool IsHeadless();
  static void SetHeadless(bool headless);
  static bool HasFocus();
  static void SetFocus(bool focus);

  // While set, the main loop runs exact 1/60 s frames, sixty a second, as
  // `--fixed-step` does: the game replays a recording of its own.
  static void RequestFixedStep(bool on);
  static bool FixedStepRequested();
};
