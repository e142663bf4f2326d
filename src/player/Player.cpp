/*
 * Sets the character up for a level and gives its frame a fixed order. Start resets the state
 * flags, notes the normal speed and runs the set-up steps; Update then either plays the dying step
 * or walks through FrameSteps, unless the game is frozen. The flags set here are shared with the
 * hook, the touch control and the contact handlers, which change them between frames and so decide
 * what the next frame does.
 */
#include "player/Player.h"

#include "audio/LevelAudio.h"
#include "effects/PlayerShadow.h"
#include "level/DirectionField.h"
#include "level/DirectionFieldDeactivated.h"
#include "level/LevelOutcome.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "state/CharacterSkins.h"
#include "state/GameSettings.h"
#include "state/LevelPause.h"
#include "state/ScreenShape.h"
#include "state/Tags.h"

void Player::Start() {
  deathPosX = 0.0f;
  GameSettings::canDetectTouch = true;
  canCheckSwipe = true;
  sounds.AddSources(GetObject());
  isFinished = finishPlayer = isMoving = isFollowing = isSpinning = touchField = isLosing = started = false;
  hook.grapplingHook = false;
  // Counting as already at a side makes the contact with the starting side go unheeded and keeps
  // the hook from working before the launch.
  reachedSide = upward = canTouch = true;
  Time::timeScale = 1.0f;
  // Taken before anything changes speed. Later speeds are worked out from normalSpeed times
  // speedBoost, so boosts replace each other instead of piling up.
  normalSpeed = speed;
  checkForOutside = checkForOutside || SceneManager::Instance().FindWithTag(Tags::wallCollider) != nullptr;
  SetUpTexts();
  SetUpSides();
  SetUpLook();
  SetUpShadow();
  SetUpScreen();
  SetUpAutomatic();
  SetUpBubbles();
  hook.SetUpHook();
}

void Player::SetUpTexts() {
  if (player != 1) return;
  LevelAudio::StartLevelTrack();
  LevelOutcome::SetUpPanels(GameSettings::coopMode);
}

void Player::SetUpSides() {
  SceneManager& sm = SceneManager::Instance();
  bool role1 = player == 1;
  // Role 2 plays the level upside down: its finish is the bottom side and its start the top.
  finishObject = sm.FindWithTag(role1 ? Tags::topSide : Tags::bottomSide);
  startObject = sm.FindWithTag(role1 ? Tags::bottomSide : Tags::topSide);
  rotate180 = !role1;
}

void Player::SetUpLook() {
  CharacterSkins* skins = CharacterSkins::Find();
  Object* look = playerLook.get();
  if (!skins || !look) return;
  auto* renderer = look->GetComponent<SpriteRenderer>();
  if (const SpriteName* sprite = skins->ChosenLook(player, GameSettings::coopMode); sprite && renderer)
    renderer->sprite = *sprite;
}

void Player::SetUpShadow() {
  if (!GameSettings::shadow || playerShadow.name.empty()) return;
  Vec3 p = GetTransform().GetPosition();
  Object& s = SceneLoader::Instantiate(playerShadow.name, GetObject().GetScene(), {p.x, p.y, 9.0f}, 0.0f);
  auto* follow = s.GetComponent<PlayerShadow>();
  if (!follow) follow = s.AddComponent<PlayerShadow>();
  follow->player.Set(&GetObject());
}

void Player::SetUpScreen() {
  if (ScreenShape::IsTall(Screen::Ratio())) {
    posY = 1.5f;
    maxY = 0.5f;
  }
}

void Player::SetUpAutomatic() {
  SceneManager& sm = SceneManager::Instance();
  for (Object* o : sm.FindAllWithTag(Tags::direction))
    if (auto* f = o->GetComponent<DirectionField>(); f && f->automatic) canCheckAutomatic = true;
  // One automatic sign is enough to turn the check on. Signs with the deactivated tag count as
  // well, so the check is already running if the level has no other automatic ones.
  if (canCheckAutomatic) return;
  for (Object* o : sm.FindAllWithTag(Tags::directionDeactivated))
    if (auto* f = o->GetComponent<DirectionFieldDeactivated>(); f && f->automatic) canCheckAutomatic = true;
}

void Player::Update() {
  // Stands before the frozen test, so the shield also appears while an offer is open. Nothing here
  // hides it again.
  if (GameSettings::shield && shield && !shield->ActiveSelf()) shield->SetActive(true);
  if (!Frozen()) {
    if (isDead)
      Dying();
    else
      FrameSteps();
  }
  BubbleLoop();
}

// The order matters: touches and the hook may change the heading before Travel is called, so their
// result counts in the same frame.
void Player::FrameSteps() {
  if (started) Rotation();
  if (!finishPlayer && GameSettings::canDetectTouch) touch.Drag();
  if (hook.grapplingHook) hook.Update();
  Spinning();
  if (GameSettings::canDetectTouch) TouchField();
  LateralCheck();
  Travel();
  if (GameSettings::coopMode) MultiplayerFinish();
  if (canCheckAutomatic) AutomaticField();
  if (isMoving && canCheckSwipe) touch.Swipe();
  Growth();
}

// The pause and an open power-up offer freeze the character; only the pause
// silences the bubbles.
bool Player::Paused() const { return LevelPause::paused; }
bool Player::Frozen() const { return LevelPause::paused || LevelPause::upgradeMenu; }

void Player::BubbleLoop() {
  AudioSource* bubble = sounds.Source(SoundBank::Bubble);
  if (!bubble) return;
  // playedBubbleSound means that the pause silenced the sound. Only then is it resumed, so bubbles
  // that ExitWater stopped do not come back when the pause ends.
  if (Paused() && bubble->IsPlaying() && !playedBubbleSound) {
    playedBubbleSound = true;
    bubble->volume = 0.0f;
    bubble->Pause();
  } else if (!Paused() && !bubble->IsPlaying() && playedBubbleSound) {
    playedBubbleSound = false;
    bubble->volume = GameSettings::SfxVolume(0.9f);
    bubble->UnPause();
  }
}

void Player::PlayDestructionSound() { sounds.Play(SoundBank::Destroying, 0.7f); }
void Player::Speed() { speed = normalSpeed * speedBoost; }
void Player::CanTouch() { canTouch = true; }

// These strings are the names by which Invoke and CancelInvoke find a method, as the contact code
// does with "NextLevel" and "StartBubble". Renaming one means changing both places.
void Player::Operations(OperationSet<Player>& o) {
  o.Add("Speed", &Player::Speed).Add("CanTouch", &Player::CanTouch);
  o.Add("PlayDestructionSound", &Player::PlayDestructionSound);
  o.Add("Lose", &Player::Lose)
      .Add("RestartLevel", &Player::RestartLevel)
      .Add("NextLevel", &Player::NextLevel);
  o.Add("MultiplayerFinish", &Player::MultiplayerFinish).Add("StartBubble", &Player::StartBubble);
}
