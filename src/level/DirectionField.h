#pragma once

#include "level/DirectionFieldBase.h"

// A direction sign, tagged "Direction". One class covers every kind: the
// flags of DirectionFieldBase select and combine them. The character reads the
// flags and writes startSpinning, startMoving, playerSticks, move1,
// playerFollowSign and destroying; the sign moves and turns the character
// during its own per-frame step and calls Player::Speed and
// Player::PlayDestructionSound.
class DirectionField : public DirectionFieldBase {
 public:
  TemplateName shadow;         // drop shadow copied at set-up while shadows are on
  bool sticky_follow = false;  // read by the character's swipes: this sign ignores them

  static void Fields(FieldSet<DirectionField>& f);
  static void Operations(OperationSet<DirectionField>& o);

 protected:
  void FinishSetUp() override;
  void ShadowStopsFollowing() override;

 private:
  static constexpr float kShadowDis = 0.02f;  // world units down and left of the sign
  void MakeShadow();
};
