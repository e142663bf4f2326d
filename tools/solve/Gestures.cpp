/*
 * Splits recorded input into one event list per finger contact and merges the lists again with
 * each moved in time. The constructor numbers gestures by their first event, and ActingFrame and
 * Shifted use the same numbering. Events that aren't touches are kept apart and don't shift.
 */
#include "solve/Gestures.h"

#include <algorithm>
#include <map>

Gestures::Gestures(const std::vector<InputEvent>& events) {
  std::map<int, size_t> open;  // finger → gesture it belongs to
  for (const InputEvent& e : events) {
    bool touch = e.kind == InputEventKind::Down || e.kind == InputEventKind::Move ||
                 e.kind == InputEventKind::Up || e.kind == InputEventKind::Cancel;
    if (!touch) {
      loose_.push_back(e);
      continue;
    }
    auto it = open.find(e.finger);
    // A Move or Up with no open gesture starts one too, so no gesture is empty and front() and
    // back() are valid.
    if (e.kind == InputEventKind::Down || it == open.end()) {
      gestures_.push_back({});
      it = open.insert_or_assign(e.finger, gestures_.size() - 1).first;
    }
    gestures_[it->second].push_back(e);
    if (e.kind == InputEventKind::Up || e.kind == InputEventKind::Cancel) open.erase(it);
  }
}

int Gestures::ActingFrame(int gesture) const {
  const auto& g = gestures_[static_cast<size_t>(gesture)];
  bool moves =
      std::any_of(g.begin(), g.end(), [](const InputEvent& e) { return e.kind == InputEventKind::Move; });
  // A launch holds still for many frames; a swipe moves within a few.
  bool longHold = g.back().frame - g.front().frame > 10;
  // Without a Move, frames 10 to 40 act at 40, but 10 to 20 act at 10, since the span must exceed
  // 10.
  return longHold && !moves ? g.back().frame : g.front().frame;
}

std::vector<InputEvent> Gestures::Shifted(const std::vector<int>& shift) const {
  std::vector<InputEvent> out = loose_;
  for (size_t i = 0; i < gestures_.size(); ++i) {
    int s = i < shift.size() ? shift[i] : 0;
    // A gesture landing at frame 4 and shifted by -10 moves by -4 as a whole, keeping its inner
    // spacing.
    s = std::max(s, -gestures_[i].front().frame);  // nothing before the level's first frame
    for (InputEvent e : gestures_[i]) {
      e.frame += s;
      out.push_back(e);
    }
  }
  // Stable, so a finger's events within one frame keep their order.
  std::stable_sort(out.begin(), out.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return out;
}
