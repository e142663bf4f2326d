#pragma once

// The shapes of screen (height / width) that layouts adapt to, and the width
// of the playfield they frame.
struct ScreenShape {
  static constexpr float kTallRatio = 1.86f;    // above this a screen is tall
  static constexpr float kTallerRatio = 2.11f;  // from this on, taller still
  // World units either side of x = 0; beyond them a character without side walls is lost.
  static constexpr float kPlayfieldHalfWidth = 2.3f;

  static bool IsTall(float ratio) { return ratio > kTallRatio; }
};
