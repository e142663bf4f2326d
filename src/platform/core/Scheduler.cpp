/*
 * Keeps delayed calls on components in one unsorted list and makes those whose game time has come.
 * Add appends an entry, the two Cancel overloads and IsPending match entries by component address,
 * and RunDue rescans the whole list before each call, so changes made by one operation count for
 * the next.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"

namespace {
// Game time sums float frame steps; a delay of 0.6 s must be due after 36 frames of 1/60 s.
constexpr double kDueSlack = 1e-6;
}  // namespace

Scheduler& Scheduler::Instance() {
  static Scheduler scheduler;
  return scheduler;
}

void Scheduler::Add(Component& c, const OperationDesc& op, double due, float repeat) {
  entries_.push_back({&c, &op, due, repeat, nextOrder_++, false});
}

void Scheduler::Cancel(const Component& c) {
  std::erase_if(entries_, [&](const Entry& e) { return e.component == &c; });
}

void Scheduler::Cancel(const Component& c, std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.component == &c && e.op->name == name; });
}

bool Scheduler::IsPending(const Component& c, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.component == &c && e.op->name == name; });
}

void Scheduler::RunDue(double now) {
  // One at a time, earliest first: an operation may schedule or cancel others.
  for (;;) {
    auto due = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->due > now + kDueSlack) continue;
      // Entries due at the same time run in the order they were added.
      if (due == entries_.end() || it->due < due->due || (it->due == due->due && it->order < due->order))
        due = it;
    }
    if (due == entries_.end()) return;
    // Copied because the erase and the call itself may both change the vector.
    Entry e = *due;
    entries_.erase(due);
    // Queued before the call so that the operation can cancel its own repeat. Counting from the
    // old due time avoids drift: due 1.0, repeat 0.5 and now 2.1 give runs for 1.0, 1.5 and 2.0,
    // and leave 2.5.
    if (e.repeat > 0.0f) entries_.push_back({e.component, e.op, e.due + e.repeat, e.repeat, nextOrder_++, false});
    Object& o = e.component->GetObject();
    if (o.IsDestroyed()) continue;
    e.op->call(*e.component);
  }
}
