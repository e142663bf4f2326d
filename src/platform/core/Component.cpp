/*
 * Answers a component's queries from its owning object and passes its timed calls to the one
 * shared scheduler. Scheduling first looks the operation name up in the component's type, so an
 * unregistered name throws before anything is queued. Due times are absolute game time.
 */
#include "platform/core/Component.h"

#include <stdexcept>
#include <string>

#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

Transform& Component::GetTransform() const { return object_->transform; }
const std::string& Component::Tag() const { return object_->tag; }

bool Component::IsActiveAndEnabled() const { return enabled && !destroyed_ && object_->ActiveInHierarchy(); }

namespace {
const OperationDesc& Operation(const Component& c, std::string_view name) {
  const OperationDesc* op = c.Type().FindOperation(name);
  if (!op) throw std::invalid_argument("operation '" + std::string(name) + "' is not registered for " + c.Type().name);
  return *op;
}
}  // namespace

// At game time 10, a delay of 2 is due at 12; the interval of 0 goes with a single run.
void Component::Invoke(std::string_view name, float delay) {
  Scheduler::Instance().Add(*this, Operation(*this, name), Time::time + delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view name, float delay, float repeatRate) {
  Scheduler::Instance().Add(*this, Operation(*this, name), Time::time + delay, repeatRate);
}

void Component::CancelInvoke() { Scheduler::Instance().Cancel(*this); }

void Component::CancelInvoke(std::string_view name) {
  // The result is dropped: this lookup is here to throw on an unregistered name.
  Operation(*this, name);
  Scheduler::Instance().Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const { return Scheduler::Instance().IsPending(*this, name); }
