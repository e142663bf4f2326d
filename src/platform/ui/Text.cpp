#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderDevice.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"

namespace {
int totalRenders = 0;

int Pixels(int referenceSize, float unit) {
  return std::max(1, static_cast<int>(std::lround(referenceSize * unit)));
}

float Horizontal(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
float Vertical(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }  // 0 top, 1 bottom
}  // namespace

void Text::Fields(FieldSet<Text>& f) {
  f.Add("text", &Text::text);
  f.Add("fontSize", &Text::fontSize);
  f.Add("bestFit", &Text::bestFit);
  f.Add("minSize", &Text::minSize);
  f.Add("maxSize", &Text::maxSize);
  f.Add("alignment", &Text::alignment);
  f.Add("lineSpacing", &Text::lineSpacing);
  AddGraphicFields(f);
  f.Runtime("resolvedSize", &Text::resolvedSize_);
}

int Text::TotalRenders() { return totalRenders; }

Text::~Text() { ReleaseTexture(); }

void Text::ReleaseTexture() {
  // A texture dies with its renderer; only a live one may be asked to free it.
  RenderDevice* d = RenderDevice::Current();
  if (texture_ && d && d->Sdl() == textureOwner_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

Text::Layout Text::Current(SDL_Renderer* sdl) const {
  ScreenRect r = Rect();
  auto* rect = GetComponent<UIRect>();
  float unit = rect ? rect->UnitScale() : 1.0f;
  return {text,
          fontSize,
          minSize,
          maxSize,
          bestFit,
          static_cast<int>(std::lround(r.width)),
          static_cast<int>(std::lround(r.height)),
          static_cast<int>(std::lround(unit * 1000.0f)),
          lineSpacing,
          alignment,
          sdl};
}

int Text::ChooseSize(const Layout& l, float unit) {
  if (!l.bestFit) return l.fontSize;
  int lo = std::min(l.minSize, l.maxSize);
  for (int size = std::max(l.minSize, l.maxSize); size > lo; --size) {
    TTF_Font* font = FontLibrary::Instance().Get(Pixels(size, unit));
    if (!font) return size;
    auto lines = TextLayout::Wrap(font, l.text, l.width);
    int height =
        TextLayout::LineStep(font, l.lineSpacing) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    if (TextLayout::WidestLine(font, lines) <= l.width && height <= l.height) return size;
  }
  return lo;
}

void Text::Rasterise(const Layout& l, float unit) {
  ReleaseTexture();
  lines_.clear();
  resolvedSize_ = ChooseSize(l, unit);
  if (l.text.empty()) return;
  TTF_Font* font = FontLibrary::Instance().Get(Pixels(resolvedSize_, unit));
  if (!font) return;
  lines_ = TextLayout::Wrap(font, l.text, l.width);
  SDL_Surface* s = TextLayout::Render(font, lines_, l.lineSpacing, Horizontal(l.alignment));
  if (!s) return;
  ++renderCount_;
  ++totalRenders;
  texture_ = SDL_CreateTextureFromSurface(l.sdl, s);
  textureOwner_ = l.sdl;
  textureWidth_ = s->w;
  textureHeight_ = s->h;
  SDL_FreeSurface(s);
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
}

void Text::Refresh(SDL_Renderer* sdl) {
  Layout now = Current(sdl);
  if (laidOut_ && now == last_) return;
  Rasterise(now, now.unitMilli / 1000.0f);
  last_ = now;
  laidOut_ = true;
}

SDL_Point Text::Placement(const ScreenRect& r) const {
  float h = Horizontal(alignment);
  float v = Vertical(alignment);
  float x = r.x + (r.width - textureWidth_) * h;
  float top = r.y + r.height - (r.height - textureHeight_) * v;  // y from the bottom
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(top))};
}

void Text::DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool) {
  Refresh(ctx.sdl);
  if (!texture_ || tint.a <= 0.0f) return;
  SDL_Point at = Placement(Rect());
  ScreenRect dst{at.x + offset.x, at.y - textureHeight_ + offset.y, static_cast<float>(textureWidth_),
                 static_cast<float>(textureHeight_)};
  SDL_SetTextureColorMod(texture_, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture_, ToByte(tint.a));
  Blit(ctx, texture_, dst, offset);
}
