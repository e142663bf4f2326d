/*
 * Draws a label from a cached picture and rebuilds it only when its inputs change. Each draw takes
 * a snapshot of those inputs and compares it with the last one; a difference leads to a new
 * layout, which picks the font size, wraps the lines and marks the picture as due. The picture
 * itself is made later, once the text may be seen, while Refresh makes it at once. Layout must
 * come before rasterising, which reads the stored snapshot, lines and picture size.
 */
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

// Drops the picture but keeps the holder, so a non-null texture_ may still hold no texture and
// drawing has to check both.
void Text::ReleaseTexture() {
  if (texture_) texture_->Release();
}

Text::Layout Text::Current(const RenderBackend& backend) const {
  ScreenRect r = Rect();
  auto* rect = GetComponent<UIRect>();
  float unit = rect ? rect->UnitScale() : 1.0f;
  // The rectangle's size counts but its position does not, so a moving text keeps its picture.
  // Scale is kept in thousandths (0.66667 becomes 667), and layout and rasterising both derive the
  // font size from that number.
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

// Tries sizes from the larger bound downwards and takes the first that fits. The smaller bound is
// returned untested: with 10 and 40 it tries 40 to 11, then settles for 10 even if that overflows.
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
    // Wrapping may add lines beyond one per paragraph, so height is checked again; width is
    // checked because a single long word is never split.
    auto lines = TextLayout::Wrap(font, l.text, l.width);
    int height =
        TextLayout::LineStep(font, l.lineSpacing) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    if (TextLayout::WidestLine(font, lines) <= l.width && height <= l.height) return size;
  }
  return lo;
}

// The old picture and sizes go first, so an early return for empty text or a missing font leaves
// nothing to draw.
void Text::LayOut(const Layout& l, float unit) {
  ReleaseTexture();
  lines_.clear();
  textureWidth_ = textureHeight_ = 0;
  pictureDue_ = false;
  resolvedSize_ = ChooseSize(l, unit);
  if (l.text.empty()) return;
  TTF_Font* font = FontLibrary::Instance().Get(Pixels(resolvedSize_, unit));
  if (!font) return;
  lines_ = TextLayout::Wrap(font, l.text, l.width);
  const SDL_Point size = TextLayout::Size(font, lines_, l.lineSpacing);
  textureWidth_ = size.x;
  textureHeight_ = size.y;
  pictureDue_ = true;
}

void Text::Rasterise(const RenderBackend& backend) {
  // Cleared before anything can fail, so a failed attempt is not repeated on every frame, only
  // after the next layout.
  pictureDue_ = false;
  TTF_Font* font = FontLibrary::Instance().Get(Pixels(resolvedSize_, last_.unitMilli / 1000.0f));
  if (!font) return;
  SDL_Texture* picture =
      TextTexture::Create(backend.renderer, textureWidth_, textureHeight_, [&](SDL_Surface* out) {
        TextLayout::RenderInto(out, font, lines_, last_.lineSpacing, Horizontal(last_.alignment));
      });
  if (!picture) return;
  ++renderCount_;
  ++totalRenders;
  if (!texture_) texture_ = std::make_unique<TextTexture>();
  texture_->texture = picture;
  texture_->owner = backend.renderer;
}

void Text::LayOutIfChanged(const RenderBackend& backend) {
  Layout now = Current(backend);
  if (laidOut_ && now == last_) return;
  LayOut(now, now.unitMilli / 1000.0f);
  last_ = now;
  laidOut_ = true;
}

void Text::Refresh(const RenderBackend& backend) {
  LayOutIfChanged(backend);
  if (pictureDue_) Rasterise(backend);
}

// Gives the picture's top-left corner. For a rectangle at y 100, 50 high, a 30 high picture
// aligned to the middle has its top at 150 - 20 * 0.5 = 140.
Vec2 Text::Placement(const ScreenRect& r) const {
  float h = Horizontal(alignment);
  float v = Vertical(alignment);
  float x = r.x + (r.width - textureWidth_) * h;
  float top = r.y + r.height - (r.height - textureHeight_) * v;  // y from the bottom
  return {std::round(x), std::round(top)};
}

namespace {
// Whether a picture at `to` (frame pixels) would leave nothing inside the renderer's clip;
// a pixel of margin all round, for SDL's rounding of the edges.
bool OutsideClip(SDL_Renderer* renderer, const PixelRect& to) {
  if (!SDL_RenderIsClipEnabled(renderer)) return false;
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer, &clip);
  return to.x + to.w < clip.x - 1.0f || to.x > clip.x + clip.w + 1.0f || to.y + to.h < clip.y - 1.0f ||
         to.y > clip.y + clip.h + 1.0f;
}
}  // namespace

void Text::DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool) {
  LayOutIfChanged(ctx.backend);
  if (tint.a <= 0.0f || (!pictureDue_ && !(texture_ && texture_->texture))) return;
  Vec2 at = Placement(Rect());
  ScreenRect dst{at.x + offset.x, at.y - textureHeight_ + offset.y, static_cast<float>(textureWidth_),
                 static_cast<float>(textureHeight_)};
  // A text out of sight (down a list, say) is rasterised once it comes into view, not before.
  if (pictureDue_) {
    // A turned text can cover pixels outside dst, so only an upright one is skipped; its picture
    // stays due for a later draw.
    if (Turn() == 0.0f && OutsideClip(ctx.backend.renderer, ctx.ToPixels(dst))) return;
    Rasterise(ctx.backend);
  }
  SDL_Texture* texture = texture_ ? texture_->texture : nullptr;
  if (!texture) return;
  // The picture is white, so modulation alone gives it any colour, silhouettes included. It is set
  // on every draw because the texture keeps the last values.
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
  GraphicBlit::Copy(*this, ctx, texture, dst, offset);
}
