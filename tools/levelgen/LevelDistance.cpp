/*
 * Scores how unlike two levels are by first reducing each to the elements on its path. The two
 * sequences are compared by template name through an edit distance, then index by index for
 * position, and the measured differences are added last.
 */
#include "LevelDistance.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
bool OnThePath(const std::string& templ) {
  for (const char* p : {"sign_", "spintop", "teleporter", "water", "hook_item", "jelly"})
    if (templ.rfind(p, 0) == 0) return true;
  return false;
}

// The pointers refer into d.elements, so the description must outlive the result unchanged.
std::vector<const LevelElement*> PathOf(const LevelDescription& d) {
  std::vector<const LevelElement*> out;
  for (const LevelElement& e : d.elements)
    if (OnThePath(e.templ)) out.push_back(&e);
  return out;
}

int EditDistance(const std::vector<const LevelElement*>& a, const std::vector<const LevelElement*>& b) {
  // Two rows stand in for the full table. After each swap `prev` holds the newest row, which is
  // why the result is read from it.
  std::vector<int> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j)
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1]->templ != b[j - 1]->templ)});
    std::swap(prev, cur);
  }
  return prev[b.size()];
}
}  // namespace

double LevelDistance(const LevelDescription& a, const LevelDescription& b) {
  auto pa = PathOf(a), pb = PathOf(b);
  double d = EditDistance(pa, pb);
  // Pairs go by index, so one inserted element shifts the pairs after it. The surplus of the
  // longer path counts only in the edit distance.
  for (size_t i = 0; i < std::min(pa.size(), pb.size()); ++i)
    d += std::min(1.0, std::hypot(pa[i]->x - pb[i]->x, pa[i]->y - pb[i]->y) / 2);
  d += std::abs(a.measuredActions - b.measuredActions) / 4.0;
  d += std::abs(a.measuredSeconds - b.measuredSeconds) / 10.0;
  return d;
}
