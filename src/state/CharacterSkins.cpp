/*
 * Turns a look code into a sprite name. The co-op flag and player number give a role, the role
 * picks which GameSettings field supplies the code, and the lookup returns a pointer into the
 * component's own fields. Such a pointer holds only while the component lives and its skins list
 * is not resized.
 */
#include "state/CharacterSkins.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "state/GameSettings.h"

void CharacterSkins::Fields(FieldSet<CharacterSkins>& f) {
  f.Add("pSkin", &CharacterSkins::pSkin).Add("p1Skin", &CharacterSkins::p1Skin);
  f.Add("p2Skin", &CharacterSkins::p2Skin).Add("skins", &CharacterSkins::skins);
}

const SpriteName* CharacterSkins::Look(Role role, int code) const {
  if (code < 0) return nullptr;
  if (code == 0) {
    switch (role) {
      case Role::Player1:
        return &p1Skin;
      case Role::Player2:
        return &p2Skin;
      default:
        return &pSkin;
    }
  }
  // The code is at least 1 here, so the cast cannot wrap. With five skins, code 5 gives element 4
  // and code 6 is refused.
  if (static_cast<size_t>(code) > skins.size()) {
    Log::Error("CharacterSkins: no look " + std::to_string(code) + " (the catalogue holds " +
               std::to_string(skins.size()) + " skins)");
    return nullptr;
  }
  return &skins[static_cast<size_t>(code) - 1];
}

CharacterSkins::Role CharacterSkins::RoleOf(int playerRole, bool coop) {
  if (!coop) return Role::Player;
  // Any number other than 2 counts as player 1.
  return playerRole == 2 ? Role::Player2 : Role::Player1;
}

const SpriteName* CharacterSkins::ChosenLook(int playerRole, bool coop) const {
  Role role = RoleOf(playerRole, coop);
  int code = role == Role::Player2   ? GameSettings::curChar2
             : role == Role::Player1 ? GameSettings::curChar1
                                     : GameSettings::curChar;
  return Look(role, code);
}

CharacterSkins* CharacterSkins::Find() {
  Object* o = SceneManager::Instance().Find("GameSettings");
  return o ? o->GetComponent<CharacterSkins>() : nullptr;
}
