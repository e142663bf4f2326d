// Writes values into a data folder's preference store, to set up a state by
// hand (screenshots, trying a screen as a player far into the game would).
// Usage: store_set DATA_DIR KEY=VALUE ...
//   a whole number is stored as an integer, true/false as a boolean, anything else as a string:
//   store_set /tmp/data SP=60 Language=2 "Confirmed?=Yes"
#include <charconv>
#include <iostream>
#include <string>

#include "platform/store/PreferenceStore.h"

namespace {
bool ParseInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: store_set DATA_DIR KEY=VALUE ...\n";
    return 2;
  }
  PreferenceStore store;
  if (!store.Open(argv[1]) || !store.IsPersistent()) {
    std::cerr << "store_set: cannot open the store in " << argv[1] << '\n';
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    std::string pair = argv[i];
    size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::cerr << "store_set: expected KEY=VALUE, got \"" << pair << "\"\n";
      return 2;
    }
    std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
    int number = 0;
    if (ParseInt(value, number))
      store.SetInt(key, number);
    else if (value == "true" || value == "false")
      store.SetBool(key, value == "true");
    else
      store.SetString(key, value);
  }
  return 0;
}
