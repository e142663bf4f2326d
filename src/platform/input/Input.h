#pragma once

#include <vector>

#include "platform/core/Vec.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

class InputRecorder;
class InputReplayer;

// Touches, mouse and keys for the game. The device back end feeds its events
// in and the engine calls BeginFrame once at the start of each frame; the game
// reads the state of that frame. Events are queued, so a tap that begins and
// ends between two frames still shows as Began in one frame and Ended in the next.
class Input {
 public:
  static int TouchCount();
  // Touches in the order they began; throws std::out_of_range outside 0..TouchCount()-1.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();

  // Buttons: 0 left, 1 right, 2 middle. The left button also acts as one touch.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition;      // pixels, y from the bottom
  static float mouseScrollDelta;  // wheel notches this frame; positive rolls away from the user
  // Queues wheel notches for the next frame (the device does it too).
  static void FeedWheel(float notches);

  // True only in the frame the key went down.
  static bool GetKeyDown(KeyCode key);

  // Logical screen size in pixels; finger coordinates (0..1) are scaled by it.
  static void SetScreenSize(int width, int height);
  static int ScreenWidth();
  static int ScreenHeight();

  // Queues an event in screen pixels, as a device would (tests, tools, replays).
  static void Feed(const InputEvent& event);
  // An event from the device itself: queued, or handed to the replayer while one drives.
  static void FeedFromDevice(const InputEvent& event);
  static void BeginFrame();
  // Frames begun since the last Reset; the first BeginFrame makes it 0.
  static int Frame();

  // A recorder sees every event as BeginFrame applies it. While a replayer is
  // attached it alone drives the input: device events are dropped.
  static void SetRecorder(InputRecorder* recorder);
  static void SetReplayer(InputReplayer* replayer);
  static InputRecorder* Recorder();
  static InputReplayer* Replayer();

  // Forgets touches, queue, keys, mouse and frame count, and detaches any
  // recorder or replayer (scene tests, tools).
  static void Reset();
};
