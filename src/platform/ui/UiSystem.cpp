/*
 * Draws the widgets of all root canvases and turns finger and wheel input into calls on buttons
 * and scroll views. Drawing and hit testing share CollectGraphics, one walking the list forwards
 * and the other backwards, so what is seen on top is also what is touched first. A finger that
 * begins on a graphic gets an entry in fingers_, which remembers its button and scroll view until
 * it ends, wherever it moves meanwhile.
 */
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/OverlayLabels.h"
#include "platform/ui/ScrollView.h"

namespace {
// The nearest enabled T, starting at the object itself; disabled ones are passed over and a null
// object gives null.
template <class T>
T* InSelfOrParents(Object* o) {
  for (; o; o = o->Parent())
    if (auto* t = o->GetComponent<T>(); t && t->enabled) return t;
  return nullptr;
}

// Depth first, parent before children, so children are drawn over their parent and later siblings
// over earlier ones. The clip is passed by value: a scroll view narrows it for its own subtree,
// nested views narrow it further, and siblings keep the wider one.
void Collect(Object& o, ScreenRect clip, std::vector<UiSystem::Entry>& out) {
  if (!o.ActiveSelf()) return;
  for (auto* g : o.GetComponents<Graphic>())
    if (g->enabled) out.push_back({g, clip});
  // A scroll view shows its children only inside its own rectangle.
  if (auto* view = o.GetComponent<ScrollView>(); view && view->enabled)
    clip = clip.Intersect(UIRect::RectOf(o));
  for (Object* child : o.Children()) Collect(*child, clip, out);
}
}  // namespace

UiSystem& UiSystem::Instance() {
  static UiSystem system;
  return system;
}

void UiSystem::Install() {
  Renderer::SetScreenPass("ui", [](RenderDevice& d) { Instance().Draw(d); });
  Overlay::SetLabelPainter(OverlayLabels::Paint);
}

std::vector<UiSystem::Entry> UiSystem::CollectGraphics() const {
  std::vector<Canvas*> canvases;
  SceneManager::Instance().ForEachActiveComponent([&](Component& c) {
    if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && canvas->enabled && canvas->IsRoot())
      canvases.push_back(canvas);
  });
  // Stable, so canvases with the same sortingOrder keep the order in which the scene walk found
  // them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Entry> out;
  ScreenRect screen{0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  for (Canvas* c : canvases) Collect(c->GetObject(), screen, out);
  return out;
}

Graphic* UiSystem::HitTest(Vec2 screen) const {
  std::vector<Entry> all = CollectGraphics();
  // The clip is tested as well, so a list item scrolled out of its view cannot be touched.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->graphic->raycastTarget && it->clip.Contains(screen) && it->graphic->Rect().Contains(screen))
      return it->graphic;
  return nullptr;
}

void UiSystem::Draw(RenderDevice& device) {
  UiDrawContext ctx{device.Backend(), device.Sprites(), device.Height()};
  for (const Entry& e : CollectGraphics()) {
    // SDL counts y from the top: on a screen 1080 high, a clip with y 200 and height 300 starts at
    // 1080 - 200 - 300 = 580.
    SDL_Rect clip{static_cast<int>(e.clip.x), static_cast<int>(device.Height() - e.clip.y - e.clip.height),
                  static_cast<int>(e.clip.width + 0.5f), static_cast<int>(e.clip.height + 0.5f)};
    SDL_RenderSetClipRect(device.Backend().renderer, &clip);
    e.graphic->Draw(ctx);
  }
  // The clip is renderer state and would otherwise cut off whatever is drawn next.
  SDL_RenderSetClipRect(device.Backend().renderer, nullptr);
}

bool UiSystem::HandlePointer(int fingerIndex, Vec2 screen, PointerPhase phase) {
  auto held = fingers_.find(fingerIndex);
  if (phase == PointerPhase::Began) {
    if (held != fingers_.end()) Ended(held->second, screen, false);  // a lost end: no click
    fingers_.erase(fingerIndex);
    // Without an entry in fingers_, the later phases of this finger return false too, so a touch
    // that starts outside the UI stays outside it.
    if (!HitTest(screen)) return false;
    Began(fingerIndex, screen);
    return true;
  }
  if (held == fingers_.end()) return false;
  Finger& f = held->second;
  if (phase == PointerPhase::Moved) Moved(f, screen);
  if (phase == PointerPhase::Ended || phase == PointerPhase::Canceled) {
    Ended(f, screen, phase == PointerPhase::Ended);
    fingers_.erase(held);
  }
  return true;
}

// Needs a graphic under the point; HandlePointer has checked that before calling.
void UiSystem::Began(int index, Vec2 screen) {
  Object& hit = HitTest(screen)->GetObject();
  Finger f;
  f.button = InSelfOrParents<Button>(&hit);
  // Only the button is dropped; the finger can still scroll the list around it.
  if (f.button && !f.button->interactable) f.button = nullptr;
  if (f.button) f.button->Press();
  f.scroll = InSelfOrParents<ScrollView>(&hit);
  f.start = f.last = screen;
  fingers_[index] = f;
}

void UiSystem::Moved(Finger& f, Vec2 screen) {
  if (f.scroll && !f.dragging) {
    auto* rect = f.scroll->GetComponent<UIRect>();
    float unit = rect ? rect->UnitScale() : 1.0f;
    // The threshold is in reference pixels and measured from the start: 10 at a unit of 2 means
    // more than 20 screen pixels.
    if (Vec2::Distance(screen, f.start) > f.scroll->dragThreshold * unit) {
      // A finger that scrolls the list does not press what it started on.
      f.dragging = true;
      if (f.button) f.button->Release();
      f.button = nullptr;
    }
  }
  // The step since the last event, not since the start, so the content does not jump by the
  // threshold when scrolling begins. Here f.scroll is set, because Forget clears dragging along
  // with it.
  if (f.dragging) f.scroll->Drag(screen - f.last);
  f.last = screen;
}

void UiSystem::HandleWheel(Vec2 screen, float notches) {
  if (notches == 0.0f) return;
  Graphic* hit = HitTest(screen);
  if (ScrollView* view = hit ? InSelfOrParents<ScrollView>(&hit->GetObject()) : nullptr) view->Wheel(notches);
}

void UiSystem::Ended(Finger& f, Vec2 screen, bool click) {
  if (f.dragging && f.scroll) f.scroll->Release();
  Button* b = f.button;
  if (!b) return;
  b->Release();
  // A click needs the finger to lift inside the button's rectangle, and the button to be still
  // usable at that moment.
  if (click && b->interactable && b->IsActiveAndEnabled() && UIRect::RectOf(b->GetObject()).Contains(screen))
    b->Click();
}

void UiSystem::ReleaseAll() {
  for (auto& [index, f] : fingers_)
    if (f.button) f.button->Release();
  fingers_.clear();
}

// Only compares pointers, so the widget is not touched. The finger's entry stays, and the UI goes
// on taking its events until it ends.
void UiSystem::Forget(const Component* widget) {
  for (auto& [index, f] : fingers_) {
    if (f.button == widget) f.button = nullptr;
    if (f.scroll == widget) {
      f.scroll = nullptr;
      f.dragging = false;
    }
  }
}
