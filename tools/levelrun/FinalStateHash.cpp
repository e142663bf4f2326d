/*
 * Reduces the state a level ends in to one 64-bit number and turns that number into hex text and
 * back. OfCurrentState feeds positions, progress and the next scene's name through Add, which
 * folds in one byte at a time. The order of these calls is part of the result: reordering or
 * adding one stops stored hashes from matching.
 */
#include "levelrun/FinalStateHash.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "state/GameSettings.h"

void FinalStateHash::Add(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) {
    value_ ^= p[i];
    value_ *= 1099511628211ull;  // FNV-1a prime
  }
}

void FinalStateHash::AddInt(int64_t value) {
  // Little-endian whatever the machine, so a stored hash means the same everywhere.
  unsigned char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i));
  Add(bytes, sizeof bytes);
}

// 1.23456 becomes the integer 12346, so differences below the rounding step mostly vanish.
void FinalStateHash::AddRounded(float value) { AddInt(std::llround(static_cast<double>(value) * 1e4)); }

uint64_t FinalStateHash::OfCurrentState(const std::string& nextScene) {
  FinalStateHash h;
  for (const char* name : {"Player", "Player2"}) {
    Object* o = SceneManager::Instance().Find(name);
    // An absent character adds nothing, not zeros.
    if (!o) continue;
    Vec3 p = o->transform.GetPosition();
    h.AddRounded(p.x);
    h.AddRounded(p.y);
  }
  h.AddInt(GameSettings::coopMode ? 1 : 0);
  h.AddInt(GameSettings::curLevel);
  h.AddInt(GameSettings::levelSP);
  h.AddInt(GameSettings::levelCP);
  h.Add(nextScene.data(), nextScene.size());
  return h.Value();
}

std::string FinalStateHash::Hex(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool FinalStateHash::ParseHex(const std::string& text, uint64_t& hash) {
  if (text.size() != 16) return false;
  uint64_t v = 0;
  for (char c : text) {
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) return false;
    // Sixteen digits of four bits fill v exactly; hash is written only once they have all parsed.
    v = v << 4 | static_cast<uint64_t>(d);
  }
  hash = v;
  return true;
}
