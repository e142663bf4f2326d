#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/ui/Graphic.h"

struct TextTexture;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
template <>
struct EnumNames<TextAnchor> {
  static constexpr std::array names{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};

// A label in the game font, wrapped at its rectangle's width. The rendered
// picture is kept until something that changes it changes, so setting the
// same text every frame costs nothing.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;     // reference pixels
  bool bestFit = false;  // take the largest size from maxSize down to minSize that fits the rectangle
  int minSize = 10;      // reference pixels
  int maxSize = 40;      // reference pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;  // times the font's line height

  static void Fields(FieldSet<Text>& f);

  Text();
  ~Text() override;
  void DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool silhouette) override;
  // Lays the text out and rasterises it now if anything changed (drawing does it on its own,
  // and rasterises only once some of the text is inside the clip).
  void Refresh(const RenderBackend& backend);

  int RenderCount() const { return renderCount_; }    // times this text was rasterised
  static int TotalRenders();                          // the same for all texts
  int ResolvedSize() const { return resolvedSize_; }  // reference pixels of the last layout
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  struct Layout {
    std::string text;
    int fontSize, minSize, maxSize;
    bool bestFit;
    int width, height;  // rectangle, pixels
    int unitMilli;      // scale × 1000
    float lineSpacing;
    TextAnchor alignment;
    const void* renderer;  // which one the picture is made for, compared only
    bool operator==(const Layout&) const = default;
  };
  Layout Current(const RenderBackend& backend) const;
  int ChooseSize(const Layout& l, float unit);
  void LayOut(const Layout& l, float unit);      // size, lines and the picture's size
  void Rasterise(const RenderBackend& backend);  // the picture of the last layout
  void LayOutIfChanged(const RenderBackend& backend);
  void ReleaseTexture();
  Vec2 Placement(const ScreenRect& r) const;  // whole pixels

  Layout last_{};
  bool laidOut_ = false;
  std::unique_ptr<TextTexture> texture_;  // made at the first rasterisation
  bool pictureDue_ = false;               // laid out, not yet rasterised
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int renderCount_ = 0;
  int resolvedSize_ = 0;
  std::vector<std::string> lines_;
};
