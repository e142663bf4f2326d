#pragma once

#include <nlohmann/json.hpp>

// The "state" of a `--report`: every static field of GameSettings under its
// own name, enumerations by member name.
nlohmann::json GameStateReport();
// The "store" of a `--report`: every key of the preference store with its
// value as text ("37", "true", "Yes").
nlohmann::json StoreReport();
