#include "player/Player.h"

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

const std::array<SoundName Player::*, Player::SoundCount> Player::kClips{
    &Player::sfxSwish,  &Player::sfxPlop,     &Player::sfxSplat,   &Player::sfxDestroying,
    &Player::sfxCoin,   &Player::sfxWarp,     &Player::sfxYahoo,   &Player::sfxOuch,
    &Player::sfxSwipe,  &Player::sfxIncrease, &Player::sfxSplash,  &Player::sfxSplash2,
    &Player::sfxBubble, &Player::sfxHook,     &Player::sfxHookItem};
const std::array<AudioSource * Player::*, Player::SoundCount> Player::kSources{
    &Player::sourceSwish,  &Player::sourcePlop,     &Player::sourceSplat,   &Player::sourceDestroying,
    &Player::sourceCoin,   &Player::sourceWarp,     &Player::sourceYahoo,   &Player::sourceOuch,
    &Player::sourceSwipe,  &Player::sourceIncrease, &Player::sourceSplash,  &Player::sourceSplash2,
    &Player::sourceBubble, &Player::sourceHook,     &Player::sourceHookItem};

namespace {
constexpr const char* kClipNames[] = {"sfxSwish",  "sfxPlop",    "sfxSplat",  "sfxDestroying", "sfxCoin",
                                      "sfxWarp",   "sfxYahoo",   "sfxOuch",   "sfxSwipe",      "sfxIncrease",
                                      "sfxSplash", "sfxSplash2", "sfxBubble", "sfxHook",       "sfxHookItem"};
constexpr const char* kSourceNames[] = {"sourceSwish",  "sourcePlop",     "sourceSplat",   "sourceDestroying",
                                        "sourceCoin",   "sourceWarp",     "sourceYahoo",   "sourceOuch",
                                        "sourceSwipe",  "sourceIncrease", "sourceSplash",  "sourceSplash2",
                                        "sourceBubble", "sourceHook",     "sourceHookItem"};
}  // namespace

void Player::Start() {
  deathPosX = 0.0f;
  GameSettings::canDetectTouch = true;
  canCheckSwipe = true;
  AddSources();
  isFinished = finishPlayer = isMoving = isFollowing = isSpinning = touchField = isLosing = started = false;
  grapplingHook = false;
  mouse = reachedSide = bottomSide = upward = canTouch = true;
  Time::timeScale = 1.0f;
  normalSpeed = speed;
  checkForOutside = checkForOutside || SceneManager::Instance().FindWithTag("WallCollider") != nullptr;
  SetUpTexts();
  SetUpSides();
  SetUpLook();
  SetUpShadow();
  SetUpScreen();
  SetUpAutomatic();
  SetUpBubbles();
  SetUpHook();
}

void Player::AddSources() {
  float vol = GameSettings::sfx ? 1.0f : 0.0f;
  for (int i = 0; i < SoundCount; ++i)
    this->*kSources[i] =
        GameSettings::AddAudio(GetObject(), (this->*kClips[i]).name, i == Bubble, false, vol, 30.0f);
}

void Player::SetUpTexts() {
  if (player == 1) LevelOutcome::SetUpPanels(GameSettings::coopMode);
}

void Player::SetUpSides() {
  SceneManager& sm = SceneManager::Instance();
  bool role1 = player == 1;
  finishObject = sm.FindWithTag(role1 ? "TopSide" : "BottomSide");
  startObject = sm.FindWithTag(role1 ? "BottomSide" : "TopSide");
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
  // The shadow follows the character once its effect component exists.
  SceneLoader::Instantiate(playerShadow.name, GetObject().GetScene(), {p.x, p.y, 9.0f}, 0.0f);
}

void Player::SetUpScreen() {
  if (Screen::Ratio() > 1.86f) {
    posY = 1.5f;
    maxY = 0.5f;
  }
}

void Player::SetUpAutomatic() {
  SceneManager& sm = SceneManager::Instance();
  for (Object* o : sm.FindAllWithTag("Direction"))
    if (auto* f = o->GetComponent<DirectionField>(); f && f->automatic) canCheckAutomatic = true;
  if (canCheckAutomatic) return;
  for (Object* o : sm.FindAllWithTag("DirectionDeactivated"))
    if (auto* f = o->GetComponent<DirectionFieldDeactivated>(); f && f->automatic) canCheckAutomatic = true;
}

void Player::Update() {
  if (GameSettings::shield && shield && !shield->ActiveSelf()) shield->SetActive(true);
  if (!Frozen()) {
    if (isDead)
      Dying();
    else
      FrameSteps();
  }
  BubbleLoop();
}

void Player::FrameSteps() {
  if (started) Rotation();
  if (!finishPlayer && GameSettings::canDetectTouch) PlayerControl();
  if (grapplingHook) GrapplingHook();
  Spinning();
  if (GameSettings::canDetectTouch) TouchField();
  LateralCheck();
  Travel();
  if (GameSettings::coopMode) MultiplayerFinish();
  if (canCheckAutomatic) AutomaticField();
  if (isMoving && canCheckSwipe) Swipe();
  Growth();
}

// The pause and an open power-up offer freeze the character; only the pause
// silences the bubbles.
bool Player::Paused() const { return LevelPause::paused; }
bool Player::Frozen() const { return LevelPause::paused || LevelPause::upgradeMenu; }

void Player::BubbleLoop() {
  AudioSource* bubble = sourceBubble;
  if (!bubble) return;
  if (Paused() && bubble->IsPlaying() && !playedBubbleSound) {
    playedBubbleSound = true;
    bubble->volume = 0.0f;
    bubble->Pause();
  } else if (!Paused() && !bubble->IsPlaying() && playedBubbleSound) {
    playedBubbleSound = false;
    bubble->volume = GameSettings::sfxValue * 0.9f / 100.0f * (GameSettings::sfx ? 1.0f : 0.0f);
    bubble->UnPause();
  }
}

AudioSource* Player::Source(Sound sound) const { return this->*kSources[sound]; }

void Player::PlaySound(Sound sound, float k) {
  AudioSource* s = Source(sound);
  if (!s) return;
  s->volume = GameSettings::sfxValue * k / 100.0f * (GameSettings::sfx ? 1.0f : 0.0f);
  s->Play();
}

void Player::PlayDestructionSound() { PlaySound(Destroying, 0.7f); }
void Player::Speed() { speed = normalSpeed * speedBoost; }
void Player::CanTouch() { canTouch = true; }
float Player::VerticalMove() const { return std::fabs(fingerDown.y - fingerUp.y); }
float Player::HorizontalValMove() const { return std::fabs(fingerDown.x - fingerUp.x); }

void Player::Operations(OperationSet<Player>& o) {
  o.Add("Speed", &Player::Speed).Add("CanTouch", &Player::CanTouch);
  o.Add("PlayDestructionSound", &Player::PlayDestructionSound);
  o.Add("Lose", &Player::Lose)
      .Add("RestartLevel", &Player::RestartLevel)
      .Add("NextLevel", &Player::NextLevel);
  o.Add("MultiplayerFinish", &Player::MultiplayerFinish).Add("StartBubble", &Player::StartBubble);
}
