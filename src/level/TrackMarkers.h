#pragma once

#include <optional>

#include "platform/content/References.h"
#include "platform/core/Vec.h"

class Scene;

// The markers at both ends of an element's track and the line between them.
// Horizontal ends turn to 90° and 270° with the line at 90°; vertical ends to
// 180° and 0° with an unturned line. Depth and scales differ per element.
struct TrackMarkers {
  TemplateName marker;
  TemplateName line;
  bool vertical = false;
  Vec3 start;                       // element position at set-up
  float pos1 = 0.0f;                // units to the upper end
  float pos2 = 0.0f;                // units to the lower end
  float z = 0.0f;                   // depth of every copy
  std::optional<Vec3> markerScale;  // none: the copies keep the template's scale
  Vec3 lineScale{1.0f, 1.0f, 1.0f};

  // Copies the two markers and the line into `scene`.
  void Place(Scene& scene) const;
};
