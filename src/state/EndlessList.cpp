#include "state/EndlessList.h"

#include <algorithm>

#include "platform/core/Random.h"

int EndlessList::BandMax(int levelSP, int topBandMax) {
  if (levelSP > 300) return topBandMax;
  if (levelSP >= 251) return 298;  // levels 299 and 300 are left out on purpose
  return 250;
}

bool EndlessList::Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int EndlessList::DrawFresh(const std::vector<int>& list, int max) {
  // At most 100 of at least 20 values are taken, so this ends; the easy
  // opening takes only four of its twenty.
  for (;;) {
    int a = Random::Range(1, max + 1);
    if (!Contains(list, a)) return a;
  }
}

std::vector<int> EndlessList::NewRun(int levelSP, int topBandMax) {
  std::vector<int> list;
  list.reserve(length);
  int max = BandMax(levelSP, topBandMax);
  for (int i = 0; i < length; ++i) list.push_back(DrawFresh(list, i < easyCount ? easyMax : max));
  return list;
}

void EndlessList::Refill(std::vector<int>& list, int levelSP) {
  list.resize(length, 0);
  int max = BandMax(levelSP, 400);
  for (int i = 0; i < length; ++i) list[i] = DrawFresh(list, max);
}
