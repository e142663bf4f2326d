#pragma once

#include <cstdint>

#include "platform/core/Vec.h"

class Object;
class Player;
class DirectionField;

// What an input could act on for one character at the end of a frame. The
// solver branches only where one of these holds.
enum class ChanceKind {
  None,
  Launch,      // resting at its start side: a drag launches it
  Sign,        // overlapping a direction sign it may act on
  Release,     // stopped on a sticky sign: a tap (or swipe) lets it go
  Teleporter,  // overlapping a teleporter
  Top,         // clinging to a spinning top: a tap lets go
  Water,       // swimming: a swipe turns it
  Hook,        // carrying the hook with a target in sight: a tap shoots
};

// How a sign answers input, from its flags as the character reads them.
enum class SignKind {
  Tap,
  Rotating,
  Sticky,
  StickySpin,
  StickyMove,
  Automatic,
  Swipe,
  SwipeMove,
  SwipeSticky,
  Other
};

struct Chance {
  ChanceKind kind = ChanceKind::None;
  const Object* object = nullptr;  // the sign, teleporter, top or hook target
  SignKind sign = SignKind::Other;
  bool verticalTrack = false;  // swipe-moving sign: moves along y
  int choice = 0;              // tells apart moments of one chance that lead to different results
  bool operator==(const Chance&) const = default;
};

// The one place that reads the character's state: everything the solver
// needs to know about a character, taken at the end of each frame.
class LevelProbe {
 public:
  // Finds the characters of the active scene; call on a play's first frame.
  void Attach();
  int Roles() const { return roles_; }
  float CameraHalfHeight() const { return cameraHalfHeight_; }

  bool Present(int role) const { return Of(role) != nullptr; }
  bool Dead(int role) const;
  bool Finished(int role) const;
  Vec3 Position(int role) const;
  // `fineSlots` > 0 also splits the chances whose timing only moves the
  // character's line (taps on plain signs, teleporters) into slots of that many frames.
  Chance ChanceOf(int role, int frame, int fineSlots = 0) const;
  // A coarse cell of the character's state (place, heading, flags): two
  // plays that reach the same cell at about the same time are taken as one.
  uint64_t Cell(int role) const;

 private:
  Player* Of(int role) const { return role == 1 ? first_ : role == 2 ? second_ : nullptr; }
  static SignKind KindOf(const DirectionField& f);
  static int RotationChoice(const DirectionField& f);

  Player* first_ = nullptr;
  Player* second_ = nullptr;
  int roles_ = 0;
  float cameraHalfHeight_ = 5.0f;
};
