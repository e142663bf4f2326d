/*
 * Keeps a chain of timed calls going: Start queues StartEvent by name, and StartEvent raises
 * eventStart on one picked entry and queues itself again. The entry's own Update then plays the
 * run.
 */
#include "level/EventStarter.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

void EventStarter::Fields(FieldSet<EventStarter>& f) {
  f.Add("lastEvent", &EventStarter::lastEvent).Add("events", &EventStarter::events);
}

void EventStarter::Operations(OperationSet<EventStarter>& o) {
  o.Add("StartEvent", &EventStarter::StartEvent);
}

void EventStarter::Start() {
  if (events.empty()) {
    Log::Warning("EventStarter " + GetObject().name + ": no events to start");
    return;
  }
  Invoke("StartEvent", kFirstDelay);
}

void EventStarter::StartEvent() {
  int i = PickEvent();
  // An empty reference starts nothing, yet it counts as the last pick and the chain goes on.
  if (Events* e = events[static_cast<size_t>(i)].get()) e->eventStart = true;
  lastEvent = i;
  Invoke("StartEvent", kInterval);
}

int EventStarter::PickEvent() const {
  int n = static_cast<int>(events.size());
  // With a single event there is nothing else to pick: it runs every time.
  if (n < 2) return 0;
  // Starting from lastEvent forces at least one draw; with three entries and lastEvent 1, it
  // redraws until 0 or 2 comes.
  int i = lastEvent;
  while (i == lastEvent) i = Random::Range(0, n);
  return i;
}
