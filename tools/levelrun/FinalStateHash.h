#pragma once

#include <cstdint>
#include <string>

// FNV-1a (64 bit) over what a finished level leaves behind: the characters'
// positions and the progress the win wrote, positions rounded to 1e-4 so the
// hash survives printing and reading back.
class FinalStateHash {
 public:
  // Of the active scene and the game state as they are now.
  static uint64_t OfCurrentState(const std::string& nextScene);
  // 16 lowercase hex digits, as the level descriptions store it.
  static std::string Hex(uint64_t hash);
  static bool ParseHex(const std::string& text, uint64_t& hash);

  void Add(const void* bytes, size_t size);
  void AddInt(int64_t value);
  void AddRounded(float value);
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;  // FNV-1a offset basis
};
