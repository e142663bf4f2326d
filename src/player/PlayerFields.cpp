#include "level/GrappleHookTarget.h"
#include "level/LineMovement.h"
#include "platform/audio/AudioSource.h"
#include "player/Player.h"

// Every field in declaration order: content fields first-class, run-time state
// reported so that a run can be checked from outside.
void Player::Fields(FieldSet<Player>& f) {
  using P = Player;
  f.Add("direction", &P::direction).Add("player", &P::player);
  f.Required("playerLook", &P::playerLook)
      .Add("playerShadow", &P::playerShadow)
      .Required("playerArrow", &P::playerArrow);
  f.Required("ropeObject", &P::ropeObject);
  f.Required("lineMovementObject", &P::lineMovementObject)
      .Required("grappleHookTargetObject", &P::grappleHookTargetObject);
  f.Required("hookPSObject", &P::hookPSObject).Runtime("notFound", &P::notFound);
  f.Runtime("finishPlayer", &P::finishPlayer).Runtime("mouse", &P::mouse);
  f.Required("speed", &P::speed).Add("moveSpeed", &P::moveSpeed).Required("rotationSpeed", &P::rotationSpeed);
  f.Required("scaleSpeed", &P::scaleSpeed).Runtime("reachedTarget", &P::reachedTarget);
  f.Runtime("followTarget", &P::followTarget).Runtime("swipeSpinning", &P::swipeSpinning);
  f.Required("sfxSwish", &P::sfxSwish).Required("sfxPlop", &P::sfxPlop).Required("sfxSplat", &P::sfxSplat);
  f.Required("sfxDestroying", &P::sfxDestroying)
      .Required("sfxCoin", &P::sfxCoin)
      .Required("sfxWarp", &P::sfxWarp);
  f.Required("sfxYahoo", &P::sfxYahoo).Required("sfxOuch", &P::sfxOuch).Required("sfxSwipe", &P::sfxSwipe);
  f.Required("sfxIncrease", &P::sfxIncrease)
      .Required("sfxSplash", &P::sfxSplash)
      .Required("sfxSplash2", &P::sfxSplash2);
  f.Required("sfxBubble", &P::sfxBubble)
      .Required("sfxHook", &P::sfxHook)
      .Required("sfxHookItem", &P::sfxHookItem);
  f.Required("shield", &P::shield).Runtime("closestObject", &P::closestObject);
  f.Runtime("isMoving", &P::isMoving).Runtime("isFollowing", &P::isFollowing);
  f.Runtime("reachedSide", &P::reachedSide).Runtime("bottomSide", &P::bottomSide);
  f.Runtime("rotate180", &P::rotate180).Runtime("upward", &P::upward).Runtime("isSpinning", &P::isSpinning);
  f.Runtime("touchField", &P::touchField).Runtime("canTouch", &P::canTouch);
  f.Runtime("isSticking", &P::isSticking).Runtime("isLosing", &P::isLosing);
  f.Runtime("isFinished", &P::isFinished).Runtime("isDead", &P::isDead);
  f.Runtime("rotateClockwise", &P::rotateClockwise).Runtime("started", &P::started);
  f.Runtime("isIncreasing", &P::isIncreasing).Runtime("reachedMaximum", &P::reachedMaximum);
  f.Runtime("isFreeMovement", &P::isFreeMovement).Runtime("playedBubbleSound", &P::playedBubbleSound);
  f.Runtime("grapplingHook", &P::grapplingHook).Runtime("isGrapplingMovement", &P::isGrapplingMovement);
  f.Runtime("shotGrapplingHook", &P::shotGrapplingHook).Runtime("normalSpeed", &P::normalSpeed);
  f.Runtime("speedBoost", &P::speedBoost).Add("range", &P::range);
  f.Runtime("directionAngle", &P::directionAngle).Runtime("curAngle", &P::curAngle);
  f.Runtime("waterCount", &P::waterCount).Runtime("earliestTouch1", &P::earliestTouch1);
  f.Runtime("earliestTouch2", &P::earliestTouch2);
  f.Runtime("spinningObject", &P::spinningObject);
  f.Runtime("finishObject", &P::finishObject).Runtime("startObject", &P::startObject);
  f.Runtime("fieldObject", &P::fieldObject)
      .Runtime("rope", &P::rope)
      .Runtime("lineMovement", &P::lineMovement);
  f.Runtime("hookPS", &P::hookPS)
      .Required("waterSplash", &P::waterSplash)
      .Required("bubbleObject", &P::bubbleObject);
  f.Runtime("grappleHookTarget", &P::grappleHookTarget).Runtime("hookTargetScript", &P::hookTargetScript);
  f.Runtime("mousePosition", &P::mousePosition).Runtime("directionFree", &P::directionFree);
  f.Runtime("relativeDistance", &P::relativeDistance).Runtime("lineMovementScript", &P::lineMovementScript);
  f.Runtime("bubblePS", &P::bubblePS);
  f.Runtime("sourceSwish", &P::sourceSwish).Runtime("sourcePlop", &P::sourcePlop);
  f.Runtime("sourceSplat", &P::sourceSplat).Runtime("sourceDestroying", &P::sourceDestroying);
  f.Runtime("sourceCoin", &P::sourceCoin).Runtime("sourceWarp", &P::sourceWarp);
  f.Runtime("sourceYahoo", &P::sourceYahoo).Runtime("sourceOuch", &P::sourceOuch);
  f.Runtime("sourceSwipe", &P::sourceSwipe).Runtime("sourceIncrease", &P::sourceIncrease);
  f.Runtime("sourceSplash", &P::sourceSplash).Runtime("sourceSplash2", &P::sourceSplash2);
  f.Runtime("sourceBubble", &P::sourceBubble).Runtime("sourceHook", &P::sourceHook);
  f.Runtime("sourceHookItem", &P::sourceHookItem);
  f.Add("MinDist", &P::MinDist).Add("CurrentDist", &P::CurrentDist).Add("MaxDist", &P::MaxDist);
  f.Add("TranslateSpeed", &P::TranslateSpeed).Add("AngleH", &P::AngleH).Add("AngleV", &P::AngleV);
  f.Add("Target", &P::Target).Add("posY", &P::posY).Add("maxY", &P::maxY);
  f.Required("objectDetection", &P::objectDetection).Runtime("fingerDown", &P::fingerDown);
  f.Runtime("fingerUp", &P::fingerUp).Add("swipeThreshold", &P::swipeThreshold);
  f.Runtime("checkTouch", &P::checkTouch).Runtime("checkTouchSwimming", &P::checkTouchSwimming);
  f.Runtime("detectSwipeOnlyAfterRelease", &P::detectSwipeOnlyAfterRelease);
  f.Runtime("followUntilNext", &P::followUntilNext).Runtime("prevFollowedSign", &P::prevFollowedSign);
  f.Runtime("canCheckSwipe", &P::canCheckSwipe).Runtime("canCheckAutomatic", &P::canCheckAutomatic);
  f.Runtime("deathPosX", &P::deathPosX).Runtime("checkForOutside", &P::checkForOutside);
}
