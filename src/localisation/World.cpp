/*
 * Keeps the active manager and the language source in function-local statics, which exist from
 * their first use whatever the order of static initialisation.
 */
#include "localisation/World.h"

namespace {

std::unique_ptr<const Languages::LanguageManager>& Active() {
  static std::unique_ptr<const Languages::LanguageManager> manager;
  return manager;
}

std::function<Languages::Language()>& Source() {
  static std::function<Languages::Language()> source;
  return source;
}

}  // namespace

// The source is asked only when no manager exists, so it must be set before the first lookup to
// count. The reference dies with the manager on SetLocalisation or Reset; don't store it.
const Languages::LanguageManager& World::Localisation() {
  auto& active = Active();
  if (!active) {
    const Languages::Language language = Source() ? Source()() : Languages::Language::English;
    active = std::make_unique<const Languages::LanguageManager>(language);
  }
  return *active;
}

void World::SetLocalisation(std::unique_ptr<const Languages::LanguageManager> manager) {
  Active() = std::move(manager);
}

void World::SetLanguageSource(std::function<Languages::Language()> source) { Source() = std::move(source); }

bool World::HasLocalisation() { return Active() != nullptr; }

void World::Reset() { Active().reset(); }

std::string World::TextOr(std::string_view id, std::string_view fallback) {
  std::string text = Localisation().GetText(id);
  return text == Languages::LanguageManager::textNotFound ? std::string(fallback) : text;
}
