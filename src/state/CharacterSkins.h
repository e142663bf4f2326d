#pragma once

#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// The catalogue of character looks, on the persistent "GameSettings" object.
// Look code 0 is the standard look of a role, codes 1 to 5 are the five extra
// skins that every role may wear.
class CharacterSkins : public Component {
 public:
  // The three roles, numbered as the character selection numbers its tabs.
  enum class Role : int { Player = 0, Player1 = 1, Player2 = 2 };
  static constexpr int kSkinCount = 5;

  SpriteName pSkin{"player_single"};  // standard look of the single-player character
  SpriteName p1Skin{"player_coop1"};  // standard look of co-op player 1
  SpriteName p2Skin{"player_coop2"};  // standard look of co-op player 2
  std::vector<SpriteName> skins{{"skin_1_cat"},
                                {"skin_2_frog"},
                                {"skin_3_robot"},
                                {"skin_4_panda"},
                                {"skin_5_alien"}};  // skin code n is element n - 1

  static void Fields(FieldSet<CharacterSkins>& f);

  // The sprite of look `code` for `role`; null for a negative code (the look
  // stays as it is) and, with an error in the log, for a code the catalogue lacks.
  const SpriteName* Look(Role role, int code) const;
  // The look the game state chose for a character: co-op role 2 wears curChar2,
  // co-op role 1 curChar1, single player and endless mode curChar.
  const SpriteName* ChosenLook(int playerRole, bool coop) const;
  static Role RoleOf(int playerRole, bool coop);

  // The catalogue on the object "GameSettings", or null when there is none.
  static CharacterSkins* Find();
};
