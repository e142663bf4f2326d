/*
 * Runs the level banner and the tutorial panel. The banner goes through three stages: word and
 * number slide in from opposite sides, rest for timerSpeed seconds, then drift apart vertically
 * while they fade, after which the labels are removed. The flags moveHor, can and stop carry the
 * stage from frame to frame, and the delayed call to Vertical switches from slide to rise. The
 * tutorial text is chosen by the name of the active scene, and its panel goes once the character
 * has climbed far enough.
 */
#include <algorithm>
#include <array>

#include "interface/GameInterface.h"
#include "localisation/World.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/GameSettings.h"

namespace {
constexpr float kNumberSlowdown = 1.47f;  // the number slides in this much slower than the word
constexpr float kTutorialRiseY = -3.7f;   // world y above which the tutorial has done its job

struct Tutorial {
  std::string_view scene, id, fallback;
};
// Looked up by exact scene name, so a renamed scene loses its tutorial. The declared size of nine
// has to grow with a new entry.
constexpr std::array<Tutorial, 9> kTutorials{{
    {"Level001", "TXT_TUT1",
     "The character follows the finger position horizontally. He moves upward by releasing. Collect the "
     "orb!"},
    {"Level002", "TXT_TUT2", "Tap on the screen as soon as the character touches the direction sign!"},
    {"Level003", "TXT_TUT3",
     "When touched the character attaches to the spinning top.\nTapping will make the character fall in the "
     "direction of its current angle!"},
    {"Level251", "TXT_TUT4",
     "When the character touches this direction sign, swipe your finger in any direction to change the "
     "direction "
     "accordingly."},
    {"Level252", "TXT_TUT5",
     "Swipe your finger right or left to move the character horizontally when touching the direction sign."},
    {"Level301", "TXT_TUT6",
     "Do not tap the screen when the character touches the light blue direction sign!"},
    {"Level302", "TXT_TUT7",
     "Tap the screen when the character touches the sticky direction sign to make him stick, then swipe in "
     "any "
     "direction."},
    {"Level401", "TXT_TUT8",
     "When the character touches the water, you can change the character's direction at any time by "
     "swiping."},
    {"Level451", "TXT_TUT9",
     "The green/purple laser allows the game character to use a grappling hook to pull itself towards the "
     "nearest "
     "spinning top or direction sign by tapping."},
}};

UIRect* RectOf(const ObjectRef& o) {
  Object* obj = o.get();
  return obj ? obj->GetComponent<UIRect>() : nullptr;
}

float& X(UIRect* r) { return r->anchoredPosition.x; }

// Moves a widget by dx, then holds it on the near side of `limit`.
void SlideTowards(const ObjectRef& o, float limit, float speed, bool rightwards) {
  UIRect* r = RectOf(o);
  if (!r) return;
  // A widget already at or beyond its limit is left alone, so its starting place must lie on the
  // far side for it to slide at all.
  bool short_ = rightwards ? X(r) < limit : X(r) > limit;
  if (!short_) return;
  X(r) += (rightwards ? speed : -speed) * Time::deltaTime;
  // The clamp makes the widget land exactly on the limit, which the equality test in BannerSlide
  // depends on. Going right from -490 with a step of 32 would give -458; it is held at -481.
  X(r) = rightwards ? std::min(X(r), limit) : std::max(X(r), limit);
}

void Rise(const ObjectRef& o, float dy) {
  if (UIRect* r = RectOf(o)) r->anchoredPosition.y += dy;
}

// The fade takes the alpha only: the banner keeps the colours of its content,
// which are chosen to read on the level's background.
void Tint(const ObjectRef& o, Color colour, Color shadow) {
  Object* obj = o.get();
  if (!obj) return;
  if (auto* t = obj->GetComponent<Text>()) t->color.a = colour.a;
  // Taking the smaller value keeps a faint shadow faint: one with alpha 0.5 stays there until the
  // fade drops below 0.5, instead of jumping to 1 on the first frame.
  if (auto* s = obj->GetComponent<Shadow>()) s->effectColor.a = std::min(s->effectColor.a, shadow.a);
}

void Remove(ObjectRef& o) {
  if (Object* obj = o.get()) obj->GetScene().Destroy(*obj);
}
}  // namespace

std::pair<std::string_view, std::string_view> GameInterface::TutorialFor(std::string_view sceneName) {
  for (const Tutorial& t : kTutorials)
    if (t.scene == sceneName) return {t.id, t.fallback};
  // The empty pair marks a scene without a tutorial; TutorialScene and SetTutorialText both test
  // the identifier for it.
  return {};
}

bool GameInterface::TutorialScene() const {
  return !TutorialFor(SceneManager::Instance().ActiveName()).first.empty();
}

void GameInterface::SetTutorialText() {
  auto [id, fallback] = TutorialFor(SceneManager::Instance().ActiveName());
  if (id.empty()) {
    Remove(tutorial);  // every level carries the panel; only the nine tutorials fill it
    return;
  }
  // The text is written to the object found by the name "Tutorial", not through the tutorial
  // reference, so that name matters.
  Object* o = SceneManager::Instance().Find("Tutorial");
  if (auto* t = o ? o->GetComponent<Text>() : nullptr) t->text = World::TextOr(id, fallback);
}

void GameInterface::TutorialRemoval() {
  if (!tutorial || !TutorialScene()) return;
  Object* p = SceneManager::Instance().Find("Player");
  if (!p) return;
  // An endless run drops the panel without waiting for the character to climb.
  if (p->transform.GetPosition().y > kTutorialRiseY || GameSettings::isEndless) Remove(tutorial);
}

void GameInterface::Banner() {
  if (moveHor)
    BannerSlide();
  else
    BannerRise();
  BannerColours();
  // Checked after the colours are applied. From alpha 1 at the default 1.5 per second the fade
  // takes about 0.67 seconds, in which the word rises about 400 pixels.
  if (alphaColor.a <= 0.0f) BannerEnd();
}

void GameInterface::BannerSlide() {
  SlideTowards(level, levelPos.x, horSpeed, true);
  // With the default horSpeed of 2000 the number moves at 2000 / 1.47, about 1361 pixels per
  // second.
  SlideTowards(levelNr, nrPos.x, horSpeed / kNumberSlowdown, false);
  // The co-op pair mirrors the first one and keeps no time of its own.
  SlideTowards(levelCoop, -levelPos.x, horSpeed, false);
  // With the targets negated, the co-op word travels left to 481 and its number right to -672 on
  // levels below 100.
  SlideTowards(levelCoopNr, -nrPos.x, horSpeed / kNumberSlowdown, true);
  UIRect* word = RectOf(level);
  UIRect* nr = RectOf(levelNr);
  // Both the single-player word and number must exist and have arrived; the co-op pair is not
  // asked.
  bool arrived = word && nr && X(word) == levelPos.x && X(nr) == nrPos.x;
  // The slide step keeps running during the rest, so without can a new call to Vertical would be
  // scheduled on every one of those frames.
  if (arrived && can) {
    can = false;
    Invoke("Vertical", timerSpeed);
  }
}

// Word and number part in opposite directions, and the co-op pair does the reverse of the first
// one.
void GameInterface::BannerRise() {
  float dy = verSpeed * Time::deltaTime;
  Rise(level, dy);
  Rise(levelNr, -dy);
  Rise(levelCoop, -dy);
  Rise(levelCoopNr, dy);
  alphaColor.a -= alphaSpeed * Time::deltaTime;
  blackColor.a -= alphaSpeed * Time::deltaTime;
}

void GameInterface::BannerColours() {
  for (const ObjectRef* o : {&level, &levelNr, &levelCoop, &levelCoopNr}) Tint(*o, alphaColor, blackColor);
}

void GameInterface::BannerEnd() {
  stop = true;
  Remove(level);
  Remove(levelNr);
  // The start line stands for the co-op set: without it, the co-op labels are not removed here.
  if (!startLine) return;
  Remove(levelCoopNr);
  Remove(levelCoop);
  Remove(startLine);
}
