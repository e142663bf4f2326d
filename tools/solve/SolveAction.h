#pragma once

#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

// One thing the player does: a launch drag, a tap or a swipe, by one role,
// timed by the frame on which it acts (the finger's lift for a launch, the
// finger's landing for a tap or swipe).
enum class ActionKind { Launch, Tap, SwipeUp, SwipeDown, SwipeLeft, SwipeRight };

struct SolveAction {
  ActionKind kind = ActionKind::Tap;
  int frame = 0;
  int role = 1;     // 1: the bottom (or only) character, 2: the top one in co-op
  float x = 0.0f;   // launch only: where the drag leaves the character, world units
  std::string why;  // what the action aims at, for the comment in the solution file
  int hold = 45;  // launch only: frames the finger stays down; a launch where the character stands needs few
};

const char* ActionKindName(ActionKind kind);
bool IsSwipe(ActionKind kind);

// Turns actions into the finger events the game reads, on the emulated
// 1080 × 1920 screen whose camera shows `cameraHalfHeight` world units above
// and below its centre. Every action has its own finger, so shifted actions
// may overlap in time without mixing up their touches.
class ActionInput {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  // Frames the launch drag lasts: the character closes 99 % of the gap to the finger.
  static constexpr int kLaunchHold = 45;
  static constexpr int kShortHold = 4;  // a launch from where the character stands
  static constexpr int kTapLength = 2;
  static constexpr int kSwipeLength = 6;

  // `shift[i]` frames are added to action i (empty: no shift).
  static std::vector<InputEvent> Events(const std::vector<SolveAction>& actions, float cameraHalfHeight,
                                        const std::vector<int>& shift = {});
  // The solution file: a comment per action, then its events.
  static std::string FileText(const std::vector<SolveAction>& actions, float cameraHalfHeight,
                              const std::string& header);
  // The earliest frame an action may act on: its gesture must start at frame 0 or later.
  static int EarliestFrame(const SolveAction& action);
};
