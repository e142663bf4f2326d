/*
 * Sizes and places the sprite once in Awake from the camera and screen values of that moment;
 * later changes are not followed here.
 */
#include "menus/BlackScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

// The orthographic size is half the view's height. With h 5, 1920 × 1080 pixels and a sprite of 1
// × 1, the scale is about 17.78 by 10.
Vec3 BlackScreen::CoverScale(float h, int width, int height, float w, float v) {
  float W = static_cast<float>(width);
  float H = static_cast<float>(height);
  return {2.0f * h * W / H / w, 2.0f * h / v, 1.0f};
}

void BlackScreen::Awake() {
  Camera* camera = Camera::Main();
  auto* sprite = GetComponent<SpriteRenderer>();
  if (!camera || !sprite) {
    Log::Error("BlackScreen needs a main camera and a sprite on " + GetObject().Path());
    return;
  }
  WorldBounds bounds = sprite->Bounds();
  float w = bounds.max.x - bounds.min.x;
  float v = bounds.max.y - bounds.min.y;
  // CoverScale divides by both sizes.
  if (w <= 0.0f || v <= 0.0f) return;
  GetTransform().SetLocalScale(CoverScale(camera->orthographicSize, Screen::width, Screen::height, w, v));
  Vec3 cameraPosition = camera->GetTransform().GetPosition();
  GetTransform().SetLocalPosition({0.0f, cameraPosition.y, depth});
}
