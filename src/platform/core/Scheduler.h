#pragma once

#include <string>
#include <string_view>
#include <vector>

class Component;
struct OperationDesc;

// Named operations that run after a delay in game time.
class Scheduler {
 public:
  static Scheduler& Instance();

  void Add(Component& c, const OperationDesc& op, double due, float repeat);
  void Cancel(const Component& c);
  void Cancel(const Component& c, std::string_view name);
  bool IsPending(const Component& c, std::string_view name) const;
  // Runs every request due at `now` (game time), oldest due first.
  void RunDue(double now);
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Component* component;
    const OperationDesc* op;
    double due;
    float repeat;  // 0: once
    unsigned long long order;
    bool cancelled;
  };
  std::vector<Entry> entries_;
  unsigned long long nextOrder_ = 0;
  bool running_ = false;
};
