#include "platform/render/backend/GlowBlit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <vector>

#include "platform/render/backend/SoftwareBlit.h"

namespace {
constexpr size_t kMaxDiscs = 40;  // a pulsing light walks through a dozen or two sizes

// Sizes are rounded to steps of about 1/40 of the size (4 pixels at least): a
// soft glow drawn that far off its size looks the same, and a light that pulses
// finds its sizes cached after one swing.
int RoundedDiameter(float radius) {
  float d = 2.0f * radius;
  int step = 4 * std::max(1, static_cast<int>(d / 160.0f));
  return std::max(4, static_cast<int>(std::lround(d / step)) * step);
}

struct Disc {
  int diameter;
  std::vector<Uint8> coverage;  // diameter × diameter
  std::vector<int> inset;       // per row: clear pixels at each end, which need no visit
};

std::list<Disc>& Discs() {
  static std::list<Disc> discs;  // most recently used first
  return discs;
}

// Diameters are even, so one quarter is worked out and mirrored into the other three.
Disc MakeDisc(int diameter) {
  Disc d{diameter, std::vector<Uint8>(static_cast<size_t>(diameter) * diameter), {}};
  int half = diameter / 2;
  float inv = 1.0f / static_cast<float>(half);
  for (int y = 0; y < half; ++y) {
    float dy = (y + 0.5f) * inv;
    for (int x = 0; x < half; ++x) {
      float dx = (x + 0.5f) * inv;
      Uint8 c = static_cast<Uint8>(GlowBlit::Falloff(dx * dx + dy * dy) * 255.0f + 0.5f);
      auto at = [&](int row, int col) -> Uint8& {
        return d.coverage[static_cast<size_t>(row) * diameter + col];
      };
      at(half + y, half + x) = at(half + y, half - 1 - x) = c;
      at(half - 1 - y, half + x) = at(half - 1 - y, half - 1 - x) = c;
    }
  }
  d.inset.resize(diameter);
  for (int y = 0; y < diameter; ++y) {
    const Uint8* row = d.coverage.data() + static_cast<size_t>(y) * diameter;
    int x = 0;
    while (x < half && row[x] == 0) ++x;
    d.inset[y] = x;
  }
  return d;
}

const Disc& DiscOf(int diameter) {
  std::list<Disc>& discs = Discs();
  for (auto it = discs.begin(); it != discs.end(); ++it)
    if (it->diameter == diameter) {
      discs.splice(discs.begin(), discs, it);
      return discs.front();
    }
  discs.push_front(MakeDisc(diameter));
  if (discs.size() > kMaxDiscs) discs.pop_back();
  return discs.front();
}

inline Uint32 AddPixel(Uint32 dst, Uint32 cover, const Uint32 tint[3]) {
  auto channel = [&](int shift, Uint32 t) {
    Uint32 add = (t * cover + 127) / 255;
    return std::min<Uint32>(((dst >> shift) & 0xff) + add, 255) << shift;
  };
  return (dst & 0xff000000u) | channel(16, tint[0]) | channel(8, tint[1]) | channel(0, tint[2]);
}

// dst (ARGB8888) += tint × coverage / 255, saturating; alpha stays.
void AddRow(const Uint8* cover, Uint32* dst, int count, const Uint32 tint[3]) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Lanes per pixel in memory order B, G, R, A.
  const __m128i colour =
      _mm_set_epi16(0, static_cast<short>(tint[0]), static_cast<short>(tint[1]), static_cast<short>(tint[2]),
                    0, static_cast<short>(tint[0]), static_cast<short>(tint[1]), static_cast<short>(tint[2]));
  for (; i + 4 <= count; i += 4) {
    Uint32 four;
    std::memcpy(&four, cover + i, 4);
    if (four == 0) continue;
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);  // each coverage byte four times
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), colour);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), colour);
    auto div255 = [](__m128i v) {
      v = _mm_add_epi16(v, _mm_set1_epi16(128));
      return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    __m128i add = _mm_packus_epi16(div255(lo), div255(hi));
    __m128i* at = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), add));
  }
#endif
  for (; i < count; ++i)
    if (cover[i]) dst[i] = AddPixel(dst[i], cover[i], tint);
}
}  // namespace

float GlowBlit::Falloff(float t) {
  float a = std::clamp(1.0f - t, 0.0f, 1.0f);
  return a * a;
}

bool GlowBlit::Add(SDL_Renderer* renderer, SDL_FPoint centre, float radius, SDL_Color tint) {
  SDL_Surface* target = SoftwareBlit::Target(renderer);
  if (!target) return false;
  int diameter = RoundedDiameter(radius);
  int left = static_cast<int>(std::lround(centre.x - diameter * 0.5f));
  int top = static_cast<int>(std::lround(centre.y - diameter * 0.5f));
  SDL_Rect area{0, 0, target->w, target->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_IntersectRect(&area, &clip, &area);
  }
  SDL_Rect to{left, top, diameter, diameter};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&area, &to, &shown) || tint.a == 0) return true;
  SDL_RenderFlush(renderer);  // what SDL still holds must land first
  const Disc& disc = DiscOf(diameter);
  const Uint32 scaled[3] = {Uint32(tint.r) * tint.a / 255, Uint32(tint.g) * tint.a / 255,
                            Uint32(tint.b) * tint.a / 255};
  auto* pixels = static_cast<Uint32*>(target->pixels);
  int pitch = target->pitch / 4;
  for (int row = shown.y; row < shown.y + shown.h; ++row) {
    int inset = disc.inset[row - top];
    int from = std::max(shown.x, left + inset), to = std::min(shown.x + shown.w, left + diameter - inset);
    if (from >= to) continue;
    const Uint8* cover = disc.coverage.data() + static_cast<size_t>(row - top) * diameter + (from - left);
    AddRow(cover, pixels + row * pitch + from, to - from, scaled);
  }
  return true;
}

int GlowBlit::CachedDiscs() { return static_cast<int>(Discs().size()); }

void GlowBlit::ClearCache() { Discs().clear(); }
