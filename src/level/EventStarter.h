#pragma once

#include <vector>

#include "level/Events.h"
#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// Starts one of its scenery events at random every 3 s, never the same one
// twice in a row (the first pick is never the first entry).
class EventStarter : public Component {
 public:
  int lastEvent = 0;                         // index of the event started last
  std::vector<ComponentRef<Events>> events;  // at least two for the rule above

  static constexpr float kFirstDelay = 1.0f;  // seconds from set-up to the first event
  static constexpr float kInterval = 3.0f;    // seconds between events

  static void Fields(FieldSet<EventStarter>& f);
  static void Operations(OperationSet<EventStarter>& o);

  void Start() override;
  void StartEvent();

 private:
  int PickEvent() const;
};
