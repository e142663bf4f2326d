#pragma once

#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// A picture of the level-finish overlay: it shows the look of the character
// that finished. In co-op the overlay holds one per character, the first
// one named "PlayerIcon".
class LevelFinish : public Component {
 public:
  SpriteName pSkin;               // standard single-player look
  SpriteName p1Skin;              // standard look of co-op player 1
  SpriteName p2Skin;              // standard look of co-op player 2
  std::vector<SpriteName> skins;  // extra skins; look code n >= 1 shows entry n - 1

  static void Fields(FieldSet<LevelFinish>& f);

  void Start() override;

  // The sprite for look code `code` over standard sprite `standard`.
  const SpriteName& Chosen(int code, const SpriteName& standard) const;
};
