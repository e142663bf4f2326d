/*
 * Builds a manager for the language and installs it through World, replacing the previous one.
 */
#include "localisation/ChangeLanguage.h"

#include <memory>

#include "localisation/LanguageManager.h"
#include "localisation/World.h"

void ChangeLanguage::To(Languages::Language language) {
  World::SetLocalisation(std::make_unique<const Languages::LanguageManager>(language));
}
