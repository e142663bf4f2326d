#pragma once

#include <cstdint>

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/PixelRect.h"
#include "platform/ui/UIRect.h"

class SpriteCache;
struct RenderBackend;

// What a widget needs to draw itself.
struct UiDrawContext {
  RenderBackend& backend;
  SpriteCache& sprites;
  int screenHeight;  // pixels, to turn y-from-the-bottom into the frame's y-from-the-top
  PixelRect ToPixels(const ScreenRect& r) const {
    return {r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
  }
};

// A widget that draws into its object's rectangle: images and texts. It is
// tinted by a button on the same object, and hit by pointers where
// `raycastTarget` is set. Its object's own z rotation turns the picture about
// the rectangle's pivot; layout, children and hit tests stay upright.
class Graphic : public Component {
 public:
  Color color;                // tint and alpha
  bool raycastTarget = true;  // catches pointers over it

  // Draws with `tint` multiplied in, moved by `offset` screen pixels; a
  // silhouette (for shadows) takes the tint's colour wherever the widget is opaque.
  virtual void DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool silhouette) = 0;
  // The full draw: the object's shadow first, then the graphic itself.
  void Draw(UiDrawContext& ctx);
  ScreenRect Rect() const { return UIRect::RectOf(GetObject()); }
  // The button look (pressed, disabled) of a button on the same object; white without one.
  Color StateTint() const;

  // The fields every graphic shares, for the field list of a derived widget.
  template <class T>
  static void AddGraphicFields(FieldSet<T>& f) {
    f.Add("color", static_cast<Color T::*>(&T::color));
    f.Add("raycastTarget", static_cast<bool T::*>(&T::raycastTarget));
  }

  static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
  static uint8_t ToByte(float channel);

  float Turn() const;       // degrees anticlockwise
  Vec2 PivotPoint() const;  // screen pixels, y from the bottom

 protected:
  // `dst` in screen pixels (y from the bottom), already moved by `offset`;
  // drawn turned with the widget (pictures: GraphicBlit).
  void Fill(UiDrawContext& ctx, const ScreenRect& dst, Vec2 offset, Color tint) const;
};
