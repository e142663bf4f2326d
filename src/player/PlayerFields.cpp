/*
 * Lists the character's fields in one flat set under their content names, though many of them live
 * in its hook, touch handling or sound table. Members of the character itself go in as member
 * pointers; nested ones go in through small accessors that take the character and return a
 * reference, so a read or write through the set reaches the live field. Names are string literals,
 * apart from the sound entries, whose names are built from the sound table.
 */
#include "level/GrappleHookTarget.h"
#include "level/LineMovement.h"
#include "platform/audio/AudioSource.h"
#include "player/Player.h"

namespace {
// A field of the hook, under the name the content gives it on the character.
template <class M>
auto InHook(M GrapplingHook::*member) {
  // The lambda holds only the member pointer, no character, so one accessor serves whichever
  // Player it is given. The explicit M& matters: a deduced return type would hand back a copy, and
  // writes would be lost.
  return [member](Player& p) -> M& { return p.hook.*member; };
}

// A field of the touch handling, under the name the content gives it on the character.
template <class M>
auto InTouch(M TouchControl::*member) {
  return [member](Player& p) -> M& { return p.touch.*member; };
}
}  // namespace

// Every field in declaration order: content fields first-class, run-time state
// reported so that a run can be checked from outside.
void Player::Fields(FieldSet<Player>& f) {
  using P = Player;
  f.Add("direction", &P::direction).Add("player", &P::player);
  f.Required("playerLook", &P::playerLook)
      .Add("playerShadow", &P::playerShadow)
      .Required("playerArrow", &P::playerArrow);
  f.Required("ropeObject", InHook(&GrapplingHook::ropeObject));
  f.Required("lineMovementObject", InHook(&GrapplingHook::lineMovementObject))
      .Required("grappleHookTargetObject", InHook(&GrapplingHook::grappleHookTargetObject));
  f.Required("hookPSObject", InHook(&GrapplingHook::hookPSObject))
      .Runtime("notFound", InHook(&GrapplingHook::notFound));
  f.Runtime("finishPlayer", &P::finishPlayer);
  // moveSpeed belongs to the touch handling yet stands between two fields of the character,
  // because position follows the declaration order and not the owner.
  f.Required("speed", &P::speed)
      .Add("moveSpeed", InTouch(&TouchControl::moveSpeed))
      .Required("rotationSpeed", &P::rotationSpeed);
  f.Required("scaleSpeed", &P::scaleSpeed);
  f.Runtime("followTarget", &P::followTarget).Runtime("swipeSpinning", &P::swipeSpinning);
  // Index 0 gives "sfxSwish" and index 14 "sfxHookItem". Capturing i by value gives each accessor
  // its own index; a reference would point to a loop variable that is gone afterwards.
  for (int i = 0; i < SoundBank::Count; ++i)
    f.Required(std::string("sfx") + SoundBank::names[i],
               [i](P& p) -> SoundName& { return p.sounds.clips[i]; });
  f.Required("shield", &P::shield).Runtime("closestObject", InHook(&GrapplingHook::closestObject));
  f.Runtime("isMoving", &P::isMoving).Runtime("isFollowing", &P::isFollowing);
  f.Runtime("reachedSide", &P::reachedSide);
  f.Runtime("rotate180", &P::rotate180).Runtime("upward", &P::upward).Runtime("isSpinning", &P::isSpinning);
  f.Runtime("touchField", &P::touchField).Runtime("canTouch", &P::canTouch);
  f.Runtime("isSticking", &P::isSticking).Runtime("isLosing", &P::isLosing);
  f.Runtime("isFinished", &P::isFinished).Runtime("isDead", &P::isDead);
  f.Runtime("rotateClockwise", &P::rotateClockwise).Runtime("started", &P::started);
  // Growth works with this pair: isIncreasing picks growing or shrinking, and reachedMaximum ends
  // the growing and permits the shrinking.
  f.Runtime("isIncreasing", &P::isIncreasing).Runtime("reachedMaximum", &P::reachedMaximum);
  f.Runtime("isFreeMovement", &P::isFreeMovement).Runtime("playedBubbleSound", &P::playedBubbleSound);
  f.Runtime("grapplingHook", InHook(&GrapplingHook::grapplingHook))
      .Runtime("isGrapplingMovement", InHook(&GrapplingHook::isGrapplingMovement));
  // normalSpeed is the unboosted base: ChangeDirection and StickyLeaves compute speed as
  // normalSpeed times speedBoost.
  f.Runtime("shotGrapplingHook", InHook(&GrapplingHook::shotGrapplingHook))
      .Runtime("normalSpeed", &P::normalSpeed);
  f.Runtime("speedBoost", &P::speedBoost).Add("range", &P::range);
  // Both are in degrees, but directionAngle is the angle Rotation turns towards, while curAngle is
  // the length of the shorter turn found by RotateClockwise.
  f.Runtime("directionAngle", &P::directionAngle).Runtime("curAngle", &P::curAngle);
  f.Runtime("waterCount", &P::waterCount).Runtime("earliestTouch1", InTouch(&TouchControl::earliestTouch1));
  f.Runtime("earliestTouch2", InTouch(&TouchControl::earliestTouch2));
  f.Runtime("spinningObject", &P::spinningObject);
  f.Runtime("finishObject", &P::finishObject).Runtime("startObject", &P::startObject);
  f.Runtime("fieldObject", &P::fieldObject)
      .Runtime("rope", InHook(&GrapplingHook::rope))
      .Runtime("lineMovement", InHook(&GrapplingHook::lineMovement));
  f.Runtime("hookPS", InHook(&GrapplingHook::hookPS))
      .Required("waterSplash", &P::waterSplash)
      .Required("bubbleObject", &P::bubbleObject);
  f.Runtime("grappleHookTarget", InHook(&GrapplingHook::grappleHookTarget))
      .Runtime("hookTargetScript", InHook(&GrapplingHook::hookTargetScript));
  // directionFree points against the travel: (0, -1, 0) means the character moves up, since Travel
  // negates it.
  f.Runtime("mousePosition", InTouch(&TouchControl::mousePosition))
      .Runtime("directionFree", &P::directionFree);
  // While the character spins, relativeDistance is its offset from the top's centre, and it still
  // gives a way out if the top disappears.
  f.Runtime("relativeDistance", &P::relativeDistance)
      .Runtime("lineMovementScript", InHook(&GrapplingHook::lineMovementScript));
  f.Runtime("bubblePS", &P::bubblePS);
  // The accessor returns a reference to the pointer slot, which is null until AddSources fills it.
  for (int i = 0; i < SoundBank::Count; ++i)
    f.Runtime(std::string("source") + SoundBank::names[i],
              [i](P& p) -> AudioSource*& { return p.sounds.sources[i]; });
  f.Add("MinDist", InHook(&GrapplingHook::MinDist))
      .Add("CurrentDist", InHook(&GrapplingHook::CurrentDist))
      .Add("MaxDist", InHook(&GrapplingHook::MaxDist));
  f.Add("TranslateSpeed", InHook(&GrapplingHook::TranslateSpeed))
      .Add("AngleH", InHook(&GrapplingHook::AngleH))
      .Add("AngleV", InHook(&GrapplingHook::AngleV));
  f.Add("Target", InHook(&GrapplingHook::Target)).Add("posY", &P::posY).Add("maxY", &P::maxY);
  f.Required("objectDetection", InHook(&GrapplingHook::objectDetection))
      .Runtime("fingerDown", InTouch(&TouchControl::fingerDown));
  f.Runtime("fingerUp", InTouch(&TouchControl::fingerUp))
      .Add("swipeThreshold", InTouch(&TouchControl::swipeThreshold));
  f.Runtime("checkTouch", InTouch(&TouchControl::checkTouch))
      .Runtime("checkTouchSwimming", InTouch(&TouchControl::checkTouchSwimming));
  f.Runtime("detectSwipeOnlyAfterRelease", InTouch(&TouchControl::detectSwipeOnlyAfterRelease));
  f.Runtime("followUntilNext", &P::followUntilNext).Runtime("prevFollowedSign", &P::prevFollowedSign);
  f.Runtime("canCheckSwipe", &P::canCheckSwipe).Runtime("canCheckAutomatic", &P::canCheckAutomatic);
  // Growth sets deathPosX to 0.2 or 0 as the inset from the side edges; a true checkForOutside
  // suspends LateralCheck.
  f.Runtime("deathPosX", &P::deathPosX).Runtime("checkForOutside", &P::checkForOutside);
}
