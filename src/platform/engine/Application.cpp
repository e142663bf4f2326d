/*
 * Holds process-wide flags and answers questions about the device through SDL. Setters such as
 * SetHeadless and SetFocus only store a value for others to poll; quitting works the same way, as
 * Quit raises a flag and stops nothing itself. Language and refresh rate take an override first,
 * then ask SDL, then fall back to a fixed value.
 */
#include "platform/engine/Application.h"

#include <SDL2/SDL.h>

#include <map>

#include "platform/core/Log.h"

namespace {
bool quit = false;
bool headless = false;
bool focus = true;
bool fixedStepRequested = false;
std::vector<std::string> openedUrls;
std::string languageOverride;
double refreshOverride = 0.0;

std::string LanguageName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"en", "English"},    {"de", "German"},  {"fr", "French"}, {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"nl", "Dutch"},   {"pl", "Polish"}, {"ru", "Russian"}, {"tr", "Turkish"},
      {"ja", "Japanese"},   {"zh", "Chinese"}, {"ko", "Korean"}, {"sv", "Swedish"}, {"da", "Danish"}};
  // Needs an exact two-letter code from the table; anything else gives "Unknown".
  auto it = names.find(code);
  return it == names.end() ? "Unknown" : it->second;
}
}  // namespace

void Application::Quit() { quit = true; }
bool Application::QuitRequested() { return quit; }
void Application::ClearQuit() { quit = false; }

void Application::OpenURL(const std::string& url) {
  // Recorded before the attempt, so the list also holds pages that failed to open.
  openedUrls.push_back(url);
  Log::Info("Opening " + url);
  if (!headless && SDL_OpenURL(url.c_str()) != 0)
    Log::Warning(std::string("cannot open the page: ") + SDL_GetError());
}

const std::vector<std::string>& Application::OpenedURLs() { return openedUrls; }

std::string Application::SystemLanguage() {
  // Setting an empty override brings back the platform's answer.
  if (!languageOverride.empty()) return languageOverride;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name = "English";
  // Only the first preferred locale counts. With no list at all the name stays "English", while a
  // language outside the table gives "Unknown".
  if (locales && locales[0].language) name = LanguageName(locales[0].language);
  // The list is SDL's allocation and must be freed here; name already holds its own copy.
  SDL_free(locales);
  return name;
}

void Application::SetSystemLanguageOverride(std::string languageName) {
  languageOverride = std::move(languageName);
}

double Application::RefreshRate() {
  if (refreshOverride > 0.0) return refreshOverride;
  SDL_DisplayMode mode;
  // The display can be asked only once SDL video is running. SDL reports a rate of 0 when it
  // doesn't know it, and that also ends in the 60 Hz fallback.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60.0;
}

void Application::SetRefreshRateOverride(double hz) { refreshOverride = hz; }
bool Application::IsHeadless() { return headless; }
void Application::SetHeadless(bool h) { headless = h; }
bool Application::HasFocus() { return focus; }
void Application::SetFocus(bool f) { focus = f; }
void Application::RequestFixedStep(bool on) { fixedStepRequested = on; }
bool Application::FixedStepRequested() { return fixedStepRequested; }
