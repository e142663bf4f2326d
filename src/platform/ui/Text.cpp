#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/backend/RenderBackend.h"
#include "platform/ui/backend/FontLibrary.h"
#include "platform/ui/backend/GraphicBlit.h"
#include "platform/ui/backend/TextLayout.h"
#include "platform/ui/backend/TextTexture.h"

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

Text::Text() = default;
Text::~Text() { ReleaseTexture(); }

void Text::ReleaseTexture() {
  if (texture_) texture_->Release();
}

Text::Layout Text::Current(const RenderBackend& backend) const {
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
          backend.renderer};
}

int Text::ChooseSize(const Layout& l, float unit) {
  if (!l.bestFit) return l.fontSize;
  int lo = std::min(l.minSize, l.maxSize);
  const int paragraphs = TextLayout::ParagraphCount(l.text);
  for (int size = std::max(l.minSize, l.maxSize); size > lo; --size) {
    TTF_Font* font = FontLibrary::Instance().Get(Pixels(size, unit));
    if (!font) return size;
    // A size too tall for one line per paragraph is out before any glyph is measured:
    // measuring loads and hints every glyph at every size tried.
    if (paragraphs > 0 &&
        TextLayout::LineStep(font, l.lineSpacing) * (paragraphs - 1) + TTF_FontHeight(font) > l.height)
      continue;
    auto lines = TextLayout::Wrap(font, l.text, l.width);
    int height =
        TextLayout::LineStep(font, l.lineSpacing) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    if (TextLayout::WidestLine(font, lines) <= l.width && height <= l.height) return size;
  }
  return lo;
}

void Text::Rasterise(const Layout& l, float unit, const RenderBackend& backend) {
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
  if (!texture_) texture_ = std::make_unique<TextTexture>();
  texture_->texture = SDL_CreateTextureFromSurface(backend.renderer, s);
  texture_->owner = backend.renderer;
  textureWidth_ = s->w;
  textureHeight_ = s->h;
  SDL_FreeSurface(s);
  if (texture_->texture) SDL_SetTextureBlendMode(texture_->texture, SDL_BLENDMODE_BLEND);
}

void Text::Refresh(const RenderBackend& backend) {
  Layout now = Current(backend);
  if (laidOut_ && now == last_) return;
  Rasterise(now, now.unitMilli / 1000.0f, backend);
  last_ = now;
  laidOut_ = true;
}

Vec2 Text::Placement(const ScreenRect& r) const {
  float h = Horizontal(alignment);
  float v = Vertical(alignment);
  float x = r.x + (r.width - textureWidth_) * h;
  float top = r.y + r.height - (r.height - textureHeight_) * v;  // y from the bottom
  return {std::round(x), std::round(top)};
}

void Text::DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool) {
  Refresh(ctx.backend);
  SDL_Texture* texture = texture_ ? texture_->texture : nullptr;
  if (!texture || tint.a <= 0.0f) return;
  Vec2 at = Placement(Rect());
  ScreenRect dst{at.x + offset.x, at.y - textureHeight_ + offset.y, static_cast<float>(textureWidth_),
                 static_cast<float>(textureHeight_)};
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
  GraphicBlit::Copy(*this, ctx, texture, dst, offset);
}
