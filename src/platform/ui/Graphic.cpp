#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shadow.h"

Uint8 Graphic::ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Graphic::StateTint() const {
  auto* button = GetComponent<Button>();
  return button ? button->Tint() : Color{};
}

void Graphic::Draw(UiDrawContext& ctx) {
  Color state = StateTint();
  if (auto* shadow = GetComponent<Shadow>(); shadow && shadow->enabled) {
    auto* rect = GetComponent<UIRect>();
    float unit = rect ? rect->UnitScale() : 1.0f;
    Color tint = shadow->effectColor;
    tint.a *= color.a * state.a;  // the shadow keeps its colour; only the widget's alpha reaches it
    DrawGraphic(ctx, tint, shadow->effectDistance * unit, true);
  }
  DrawGraphic(ctx, Multiply(color, state), {}, false);
}
