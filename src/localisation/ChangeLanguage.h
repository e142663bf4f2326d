#pragma once

#include "localisation/Language.h"

// Switches the game's texts to another language. The language buttons save
// the choice first; this only rebuilds the lookup, from the resource in the
// content folder, and puts it in use at once.
class ChangeLanguage {
 public:
  static void To(Languages::Language language);
};
