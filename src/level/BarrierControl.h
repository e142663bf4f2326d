#pragma once

#include <array>
#include <string_view>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class AudioSource;
class SpriteRenderer;

// A barrier, tagged "Barrier": deadly while activated, faint and harmless
// before its character has passed through it once. It vanishes, with a sound,
// once no key of its kind is left. The character reads type and activated and
// arms it with activated = true and CheckState.
class BarrierControl : public Component {
 public:
  enum class Type : int { All = 0, Player1 = 1, Player2 = 2 };

  Type type = Type::All;   // which keys open it, and which co-op character it concerns
  bool activated = true;   // false: faint, still and harmless until its character leaves it
  SoundName sfxVanish;     // may be empty: it then vanishes silently
  bool canPlaySFX = true;  // set at set-up from activated: a barrier armed later vanishes silently

  // Run-time state, reported.
  AudioSource* sourceVanish = nullptr;
  bool played = false;          // the vanish sound has been started
  bool startedTimer = false;    // the vanish sound has been scheduled
  float animationSpeed = 1.0f;  // playback speed of the barrier's animation: 1 armed, 0 still

  static constexpr float kSoundDelay = 0.15f;  // seconds from vanishing to the sound
  static constexpr float kInactiveAlpha = 0.2f;

  static void Fields(FieldSet<BarrierControl>& f);
  static void Operations(OperationSet<BarrierControl>& o);

  void Start() override;
  void Update() override;

  // Shows the state: opaque and animated when activated, faint and still otherwise.
  void CheckState();
  // Invisible and untouchable at once; removed once its sound is over.
  void BarrierDestroy();
  void PlaySFX();
  // No key of its kind is left in the scene.
  bool IsOpen() const;

 private:
  SpriteRenderer* OwnRenderer() const;
  bool SoundOver() const;
};

template <>
struct EnumNames<BarrierControl::Type> {
  static constexpr std::array<std::string_view, 3> names{"All", "Player1", "Player2"};
};
