#pragma once

#include <map>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/ui/UIRect.h"

class Button;
class Canvas;
class Component;
class Graphic;
class RenderDevice;
class ScrollView;

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// Draws every canvas after the world and routes pointers to the widgets. The
// input layer forwards each finger every frame through HandlePointer; the UI
// never reads platform events itself.
class UiSystem {
 public:
  static UiSystem& Instance();

  // Hooks the UI into the frame drawing and the overlay's labels. Call once at start-up.
  static void Install();

  // `screen` in pixels with y from the bottom. Returns true when the UI took
  // the pointer: it began on a widget that catches pointers, or is held by one.
  bool HandlePointer(int fingerIndex, Vec2 screen, PointerPhase phase);
  // Mouse-wheel notches over `screen`: the scroll view under the pointer scrolls.
  void HandleWheel(Vec2 screen, float notches);
  // Drops every held pointer (scene loads, losing focus).
  void ReleaseAll();
  // Forgets a widget that is going away.
  void Forget(const Component* widget);

  void Draw(RenderDevice& device);

  // A graphic with the clip rectangle it is drawn in.
  struct Entry {
    Graphic* graphic;
    ScreenRect clip;
  };
  // Active graphics of every root canvas in drawing order (top-most last).
  std::vector<Entry> CollectGraphics() const;
  // The top-most graphic that catches pointers at `screen`, or null.
  Graphic* HitTest(Vec2 screen) const;

 private:
  struct Finger {
    Button* button = nullptr;
    ScrollView* scroll = nullptr;
    Vec2 start;
    Vec2 last;
    bool dragging = false;
  };
  UiSystem() = default;
  void Began(int index, Vec2 screen);
  void Moved(Finger& f, Vec2 screen);
  void Ended(Finger& f, Vec2 screen, bool click);

  std::map<int, Finger> fingers_;
};
