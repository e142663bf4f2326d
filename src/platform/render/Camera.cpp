/*
 * Converts between world units and screen pixels for an orthographic view, and picks the camera in
 * use. PixelsPerUnit sets one scale for both axes, the two point conversions undo each other with
 * it around the screen's centre, and ViewBounds converts two opposite screen corners.
 */
#include "platform/render/Camera.h"

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"

void Camera::Fields(FieldSet<Camera>& f) {
  f.Add("orthographicSize", &Camera::orthographicSize);
  f.Add("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  Camera* named = nullptr;
  SceneManager::Instance().ForEachActiveComponent([&](Component& c) {
    auto* cam = dynamic_cast<Camera*>(&c);
    if (!cam || !cam->enabled) return;
    if (!first) first = cam;
    if (!named && cam->GetObject().name == "Main Camera") named = cam;
  });
  return named ? named : first;
}

float Camera::PixelsPerUnit() const {
  // Zero and negative sizes are raised to a tiny value, so the division below never meets a zero.
  // Size 5 on a screen 1000 pixels high gives 1000 / 10 = 100 pixels per unit.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(Screen::height) / (2.0f * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 eye = GetTransform().GetPosition();
  float ppu = PixelsPerUnit();
  return {Screen::width * 0.5f + (world.x - eye.x) * ppu, Screen::height * 0.5f + (world.y - eye.y) * ppu,
          world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 eye = GetTransform().GetPosition();
  float ppu = PixelsPerUnit();
  return {eye.x + (screen.x - Screen::width * 0.5f) / ppu, eye.y + (screen.y - Screen::height * 0.5f) / ppu,
          eye.z + screen.z};
}

WorldBounds Camera::ViewBounds() const {
  Vec3 lo = ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  Vec3 hi = ScreenToWorldPoint({static_cast<float>(Screen::width), static_cast<float>(Screen::height), 0.0f});
  return {lo.XY(), hi.XY()};
}
