#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "localisation/Language.h"
#include "localisation/LanguageManager.h"

// Holds the one text lookup the whole game uses:
// World::Localisation().GetText("TXT_LEVEL").
class World {
 public:
  // The manager in use; the first call builds it for the language the game
  // state reports at that moment.
  static const Languages::LanguageManager& Localisation();
  // The text of `id`, or `fallback` where the active language has none.
  static std::string TextOr(std::string_view id, std::string_view fallback);
  // Puts `manager` in use and drops the previous one.
  static void SetLocalisation(std::unique_ptr<const Languages::LanguageManager> manager);
  // Where the first build reads the current language (the game state wires
  // its saved language in here). Without a source: English.
  static void SetLanguageSource(std::function<Languages::Language()> source);
  static bool HasLocalisation();
  // Drops the manager, so the next use builds it afresh.
  static void Reset();
};
