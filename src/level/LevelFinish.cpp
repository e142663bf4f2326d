/*
 * Picks one sprite by look code and puts it on the object's renderer, or on its UI image if it has
 * no renderer. Start chooses code and standard look by game mode, and Chosen resolves them.
 */
#include "level/LevelFinish.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "state/GameSettings.h"

void LevelFinish::Fields(FieldSet<LevelFinish>& f) {
  f.Add("pSkin", &LevelFinish::pSkin).Add("p1Skin", &LevelFinish::p1Skin).Add("p2Skin", &LevelFinish::p2Skin);
  f.Add("skins", &LevelFinish::skins);
}

// May return `standard` itself, so that must outlive the result. With three skins, code 3 gives
// skins[2], while 4 logs a warning and falls back.
const SpriteName& LevelFinish::Chosen(int code, const SpriteName& standard) const {
  if (code <= 0) return standard;
  if (code > static_cast<int>(skins.size())) {
    Log::Warning(GetObject().Path() + ": no skin for look " + std::to_string(code) +
                 "; showing the standard look");
    return standard;
  }
  return skins[code - 1];
}

void LevelFinish::Start() {
  int code = GameSettings::curChar;
  const SpriteName* standard = &pSkin;
  if (GameSettings::coopMode) {
    bool first = GetObject().name == "PlayerIcon";
    // In co-op, an object with any other name counts as the second player's.
    code = first ? GameSettings::curChar1 : GameSettings::curChar2;
    standard = first ? &p1Skin : &p2Skin;
  }
  const SpriteName& sprite = Chosen(code, *standard);
  // The overlay may be drawn in the world or on a canvas.
  if (auto* renderer = GetComponent<SpriteRenderer>())
    renderer->sprite = sprite;
  else if (auto* image = GetComponent<Image>())
    image->sprite = sprite;
}
