#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The fingerprint of how a level ended: FNV-1a over the character's last
// position in the level (both characters in co-op) and the progress after the
// win, each value rounded to 1e-4 so that float noise below that does not count.
class FinalStateHash {
 public:
  void Add(double v) {
    long long q = std::llround(v * 10000.0);
    for (int i = 0; i < 8; ++i) {
      h_ ^= static_cast<uint8_t>(static_cast<unsigned long long>(q) >> (8 * i));
      h_ *= 1099511628211ull;
    }
  }
  std::string Hex() const {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h_));
    return s;
  }

 private:
  uint64_t h_ = 14695981039346656037ull;
};
