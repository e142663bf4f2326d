#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class UIRect;

// A vertical list window: its own rectangle is the viewport, which clips its
// children; `content` (a child rectangle anchored to the top) slides up and
// down under a finger. The optional scroll bar handle shows where the view is.
class ScrollView : public Component {
 public:
  ObjectRef content;                // the moving rectangle
  ObjectRef scrollbarHandle;        // optional: a rectangle inside the bar, resized and moved to match
  float dragThreshold = 10.0f;      // reference pixels a finger moves before it scrolls
  float decelerationRate = 0.135f;  // share of a flick's speed left after one second
  float wheelStep = 160.0f;         // reference pixels per wheel notch
  float velocity = 0.0f;            // reference pixels per second the content glides on after a flick

  static void Fields(FieldSet<ScrollView>& f);

  // 1 shows the top of the content, 0 the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  // Moves the content with a finger moved by `screenDelta` pixels (y up).
  void Drag(Vec2 screenDelta);
  // The finger lets go: the content glides on with the speed of the last moments.
  void Release();
  // Wheel notches; positive rolls towards the top of the content.
  void Wheel(float notches);
  // Reference pixels the content can move (0 when it fits the view).
  float ScrollRange() const;

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  UIRect* ContentRect() const;
  UIRect* OwnRect() const;
  void Clamp();
  void UpdateScrollbar();
  void Glide();

  bool held_ = false;     // a finger drags the content now
  float dragged_ = 0.0f;  // reference pixels dragged since the last frame
};
