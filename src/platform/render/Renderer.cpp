/*
 * Composes a frame in layers: sorted drawables, named screen passes, then the labels that
 * components record. The pass list and the overlay live in function-local statics, so passes stay
 * installed until removed, while the overlay is refilled on each DrawFrame. DrawFrame itself calls
 * BeginFrame, so callers only need to present afterwards.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderDevice.h"

namespace {
std::vector<std::pair<std::string, Renderer::ScreenPass>>& Passes() {
  static std::vector<std::pair<std::string, Renderer::ScreenPass>> passes;
  return passes;
}

Overlay& FrameOverlay() {
  static Overlay overlay;
  return overlay;
}

bool DrawsBefore(const Drawable* a, const Drawable* b) {
  if (a->DrawPass() != b->DrawPass()) return a->DrawPass() < b->DrawPass();
  float za = a->SortDepth();
  float zb = b->SortDepth();
  if (za != zb) return za > zb;  // farther first
  // The last tie-break gives drawables at equal depth a fixed order, so overlapping ones do not
  // swap between frames.
  return a->Sequence() < b->Sequence();
}

void RunOnGui(RenderDevice& device) {
  Overlay& overlay = FrameOverlay();
  // Clearing before the refill, not after painting, is what lets LastOverlay return the labels
  // between frames.
  overlay.Clear();
  SceneManager::Instance().ForEachActiveComponent([&](Component& c) {
    if (c.IsActiveAndEnabled()) c.OnGUI(overlay);
  });
  overlay.Paint(device);
}
}  // namespace

std::vector<Drawable*> Renderer::CollectDrawables() {
  std::vector<Drawable*> out;
  SceneManager::Instance().ForEachActiveComponent([&](Component& c) {
    if (auto* d = dynamic_cast<Drawable*>(&c); d && d->enabled) out.push_back(d);
  });
  std::stable_sort(out.begin(), out.end(), DrawsBefore);
  return out;
}

void Renderer::DrawWorld(RenderDevice& device, const Camera& camera) {
  DrawContext ctx{device.Backend(), device.Sprites(), camera};
  // The loop runs over a list of raw pointers taken before the first Draw, so no Draw may destroy
  // a drawable.
  for (Drawable* d : CollectDrawables()) d->Draw(ctx);
}

void Renderer::DrawFrame(RenderDevice& device) {
  Camera* camera = Camera::Main();
  // Without a main camera the frame is black, but the screen passes and the overlay still run.
  device.BeginFrame(camera ? camera->backgroundColor : Color{0.0f, 0.0f, 0.0f, 1.0f});
  if (camera) DrawWorld(device, *camera);
  for (auto& [name, pass] : Passes()) pass(device);
  RunOnGui(device);
}

void Renderer::SetScreenPass(const std::string& name, ScreenPass pass) {
  for (auto& entry : Passes())
    if (entry.first == name) {
      // Replacing in place keeps the pass's position; removing and setting it again would move it
      // to the end.
      entry.second = std::move(pass);
      return;
    }
  Passes().emplace_back(name, std::move(pass));
}

void Renderer::RemoveScreenPass(const std::string& name) {
  std::erase_if(Passes(), [&](const auto& entry) { return entry.first == name; });
}

const Overlay& Renderer::LastOverlay() { return FrameOverlay(); }
