/*
 * Moves a soft block, plays its hit sound and wobbles its picture, all on time scaled by the game
 * speed. A hit sets isWobbling, here through TurnEnemy; Wobble then alternates Squash and Stretch
 * on the child until Stretch clears the flag. The next frame without a wobble restores the
 * starting values.
 */
#include "level/Jelly.h"

#include <algorithm>

#include "level/ElementMotion.h"
#include "level/Enemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"
#include "state/Tags.h"

// The motion values live in the MotionFields member; M::Of lists them beside the jelly's direct
// fields.
void Jelly::Fields(FieldSet<Jelly>& f) {
  using M = MotionFields;
  f.Add("direction", &Jelly::direction).Add("pos", &Jelly::pos).Add("moveSpeed", M::Of<Jelly>(&M::moveSpeed));
  f.Add("pos1", M::Of<Jelly>(&M::pos1))
      .Add("pos2", M::Of<Jelly>(&M::pos2))
      .Runtime("move1", M::Of<Jelly>(&M::move1));
  f.Add("right", &Jelly::right)
      .Add("isFast", &Jelly::isFast)
      .Required("spriteRenderer", &Jelly::spriteRenderer);
  f.Required("jellyFast", &Jelly::jellyFast).Required("spriteObject", &Jelly::spriteObject);
  f.Add("isWobbling", &Jelly::isWobbling).Add("minSize", &Jelly::minSize);
  f.Add("wobbleSpeed", &Jelly::wobbleSpeed).Add("wobbleAmount", &Jelly::wobbleAmount);
  f.Add("isDownscale", &Jelly::isDownscale).Required("sfxJelly", &Jelly::sfxJelly);
  f.Runtime("sourceJelly", &Jelly::sourceJelly).Runtime("start", M::Of<Jelly>(&M::start));
  f.Add("relativeX", &Jelly::relativeX).Add("relativeY", &Jelly::relativeY);
}

void Jelly::Start() {
  if (isFast && spriteRenderer) spriteRenderer->sprite = jellyFast;
  motion.move1 = right;
  motion.start = GetTransform().GetPosition();
  sourceJelly = GameSettings::AddAudio(GetObject(), sfxJelly.name, false, false,
                                       GameSettings::sfx ? 1.0f : 0.0f, 30.0f);
}

void Jelly::Update() {
  float sdt = Time::deltaTime * GameSettings::gameSpeed;
  Wobble(sdt);
  Move(sdt);
}

void Jelly::OnTriggerEnter(Collider& other) {
  if (other.GetObject().tag == Tags::enemy) TurnEnemy(other.GetObject());
}

void Jelly::PlaySound(float volume) {
  if (!spriteRenderer || !spriteRenderer->IsVisible() || !sourceJelly) return;
  sourceJelly->volume = GameSettings::SfxVolume(volume);
  sourceJelly->Play();
}

void Jelly::Wobble(float sdt) {
  if (!isWobbling) {
    // Values from content last only for a wobble already on at set-up; the first idle frame
    // replaces them.
    minSize = kRestMinSize;
    wobbleAmount = kRestAmount;
    return;
  }
  Object* child = spriteObject.get();
  if (!child) return;
  Transform& t = child->transform;
  // The child's own height is the progress of the wobble, so nothing else may scale it meanwhile.
  float h = t.GetLocalScale().y;
  if (isDownscale)
    Squash(t, h, sdt);
  else
    Stretch(t, h, sdt);
}

void Jelly::Squash(Transform& t, float h, float sdt) {
  if (h > minSize)
    h -= wobbleSpeed * sdt;
  else
    isDownscale = false;
  t.SetLocalScale({1.0f, std::max(minSize, h), 0.0f});
}

void Jelly::Stretch(Transform& t, float h, float sdt) {
  if (h < 1.0f) {
    h += wobbleSpeed * sdt;
  } else if (wobbleAmount <= 0) {
    isWobbling = false;
  } else {
    // A wobble that starts stretched at full height passes here first: 5 and 0.5 become 4 and 0.6.
    // Its squashes then go down to 0.6, 0.7, 0.8, 0.9 and about 1.0, after which the count of 0
    // ends it.
    --wobbleAmount;
    isDownscale = true;
    minSize += kMinSizeStep;
  }
  t.SetLocalScale({1.0f, std::min(h, 1.0f), 0.0f});
}

void Jelly::Move(float sdt) {
  // The cast passes the bare number, so Direction and ElementMotion::Kind must keep matching
  // values.
  motion.Step(GetTransform(), static_cast<ElementMotion::Kind>(direction), pos.get(), sdt, relativeX,
              relativeY);
}

void Jelly::TurnEnemy(Object& enemyObject) {
  PlaySound(0.5f);
  isWobbling = true;
  Enemy* enemy = enemyObject.GetComponent<Enemy>();
  if (!enemy) return;
  enemy->motion.move1 = !enemy->motion.move1;
  // Worked out from normalSpeed and not from the current speed, so repeated hits do not add up: a
  // normal speed of 2 becomes 3 at every fast jelly and 2 again at a plain one.
  enemy->motion.moveSpeed = isFast ? enemy->normalSpeed * kFastFactor : enemy->normalSpeed;
}
