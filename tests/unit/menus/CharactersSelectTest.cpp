/*
 * Drives the character panel of the main menu through its own buttons: three tabs choose the role,
 * six looks choose what that role wears. A click changes the role's value in GameSettings and the
 * preference store, and the tests compare these with the labels, the marker and the colours on
 * screen. The starting looks are set between OpenMenu and Open, so the panel finds them when it
 * opens.
 */
#include "LevelSelectSupport.h"
#include "menus/CharactersSelect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Shadow.h"
#include "player/Player.h"
#include "state/SaveKeys.h"

class CharactersSelectScene : public LevelSelectScene {
 protected:
  // Needs OpenMenu first, since the clicked button belongs to the hub. The frame gives the panel
  // time to set itself up before a test reads it.
  CharactersSelect& Open() {
    Click("UI/CharactersButton");
    RunFrames(1);
    return *Find("CharacterSelect")->GetComponent<CharactersSelect>();
  }
  Button& Look(int k) {
    return *FindPath("CharacterSelect/Looks/Look" + std::to_string(k))->GetComponent<Button>();
  }
  std::string LookLabel(int k) {
    return FindPath("CharacterSelect/Looks/Look" + std::to_string(k) + "/Label")->GetComponent<Text>()->text;
  }
  Vec2 Marker() { return FindPath("CharacterSelect/Looks/Marker")->GetComponent<UIRect>()->anchoredPosition; }
};

TEST_F(CharactersSelectScene, OpensOnTheSinglePlayerTabWithItsChosenLook) {
  OpenMenu();
  GameSettings::curChar = 2;
  // Player 1 gets a different look from the single player, so a panel that read the wrong role's
  // value would mark look 4 instead of 2.
  GameSettings::curChar1 = 4;
  CharactersSelect& panel = Open();
  EXPECT_EQ(panel.playerType, CharactersSelect::PlayerType::Player);
  EXPECT_FALSE(FindPath("CharacterSelect/Tabs/PButton")->GetComponent<Button>()->interactable);
  EXPECT_TRUE(FindPath("CharacterSelect/Tabs/P1Button")->GetComponent<Button>()->interactable);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Look(k).interactable, k != 2) << k;
    EXPECT_EQ(LookLabel(k), k == 2 ? "Selected" : "Select") << k;
  }
  EXPECT_EQ(Marker(), (Vec2{0.0f, 107.0f}));  // 527 − 210 × 2
}

TEST_F(CharactersSelectScene, EachRoleKeepsItsOwnLookAndSavesIt) {
  OpenMenu();
  GameSettings::curChar = 1;
  GameSettings::curChar2 = 5;
  CharactersSelect& panel = Open();
  FindPath("CharacterSelect/Tabs/P1Button")->GetComponent<Button>()->Click();
  EXPECT_EQ(panel.playerType, CharactersSelect::PlayerType::Player1);
  EXPECT_EQ(LookLabel(0), "Selected") << "player 1 still wears the standard look";
  Look(3).Click();
  EXPECT_EQ(GameSettings::curChar1, 3);
  EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::player1), 3);
  EXPECT_EQ(GameSettings::curChar, 1);
  EXPECT_EQ(GameSettings::curChar2, 5);
  // Passes when the key is absent or holds something other than 3: a choice made on the player 1
  // tab must not be saved for the single player.
  EXPECT_FALSE(PreferenceStore::Instance().HasKey(SaveKeys::player) &&
               PreferenceStore::Instance().GetInt(SaveKeys::player) == 3);
  EXPECT_FALSE(Look(3).interactable) << "the chosen look cannot be chosen again";
  // Look 3 puts the marker at 527 − 210 × 3 = −103; look 0 below puts it back at 527.
  EXPECT_EQ(Marker(), (Vec2{0.0f, -103.0f}));
  Look(0).Click();
  EXPECT_EQ(Marker(), (Vec2{0.0f, 527.0f}));
  EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::player1), 0);
}

TEST_F(CharactersSelectScene, StandardLookButtonWearsTheColoursOfTheTab) {
  OpenMenu();
  CharactersSelect& panel = Open();
  Text& label = *FindPath("CharacterSelect/Looks/Look0/Label")->GetComponent<Text>();
  Image& picture = *FindPath("CharacterSelect/Looks/Look0/Picture")->GetComponent<Image>();
  const char* tabs[] = {"CharacterSelect/Tabs/PButton", "CharacterSelect/Tabs/P1Button",
                        "CharacterSelect/Tabs/P2Button"};
  // The panel opens on tab 0, so visiting that tab last tests a real change back to it instead of
  // the state it started in.
  for (int r : {1, 2, 0}) {
    FindPath(tabs[r])->GetComponent<Button>()->Click();
    EXPECT_EQ(label.color, panel.playerColor[r]) << r;
    EXPECT_EQ(label.GetComponent<Shadow>()->effectColor, panel.shadowColor[r]) << r;
    EXPECT_EQ(picture.sprite, panel.standardPlayer[r]) << r;
  }
  EXPECT_NE(panel.playerColor[1], panel.playerColor[2]) << "the scene gives the roles colours of their own";
}

// The choice reaches the next level that sets up a character, without a restart.
TEST_F(CharactersSelectScene, ChosenLookShowsInTheNextLevel) {
  OpenMenu();
  Open();
  Look(4).Click();
  // The look was chosen on the single-player tab, so co-op is switched off for the level to dress
  // its character from that role.
  GameSettings::coopMode = false;
  Load("OutcomeLevel");
  RunFrames(1);
  Object* player = Find("Player");
  ASSERT_TRUE(player);
  Object* look = player->GetComponent<Player>()->playerLook.get();
  ASSERT_TRUE(look);
  EXPECT_EQ(look->GetComponent<SpriteRenderer>()->sprite.name, "skin_4_panda");
}
