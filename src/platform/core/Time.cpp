/*
 * Keeps the engine's clocks as static values that Advance moves on once per frame and Reset puts
 * back to the start.
 */
#include "platform/core/Time.h"

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
float Time::timeScale = 1.0f;
int Time::frameCount = 0;
int Time::targetFrameRate = -1;
int Time::vSyncCount = 1;
float Time::maximumDeltaTime = 0.3333333f;

void Time::Advance(float realSeconds) {
  if (realSeconds < 0.0f) realSeconds = 0.0f;
  unscaledDeltaTime = realSeconds;
  unscaledTime += realSeconds;
  // Only the scaled clock is capped: at time scale 1, a frame of 1 s adds about 0.333 s to time
  // but a full second to unscaledTime.
  float step = realSeconds < maximumDeltaTime ? realSeconds : maximumDeltaTime;
  deltaTime = step * timeScale;
  time += deltaTime;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0.0f;
  time = unscaledTime = 0.0;
  timeScale = 1.0f;
  frameCount = 0;
  targetFrameRate = -1;
  vSyncCount = 1;
}
