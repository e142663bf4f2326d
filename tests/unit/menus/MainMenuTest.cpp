/*
 * Plays the main menu as a user would: it presses the hub's buttons by path and checks the panels,
 * settings, saved values and layout that follow. Opening a panel hides the hub and closing it
 * brings the hub back, so tests that open several in a row must return each time. Settings live in
 * static state and in the preference store, and a test sets the ones it depends on first. Labels,
 * symbols and the first-start date are checked after a frame has run.
 */
#include "LevelSelectSupport.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "services/OnlineTime.h"
#include "state/SaveKeys.h"

class MainMenuScene : public LevelSelectScene {
 protected:
  // The object at `path` is there and shows (a hidden child is still found by its path).
  bool Shown(const std::string& path) {
    // Find gives nothing for a hidden root such as the closed panels, while a path reaches hidden
    // children, so finding the object is not enough here. A missing object counts as not shown.
    Object* o = FindPath(path);
    return o && o->ActiveInHierarchy();
  }
};

TEST_F(MainMenuScene, SinglePlayerButtonOpensThePageOfTheCurrentLevel) {
  const int cases[][2] = {{100, 1}, {101, 2}, {500, 5}, {501, 6}};
  OpenMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    // Both flags start out wrong, so it must be the button that clears them.
    GameSettings::coopMode = true;
    GameSettings::isEndless = true;
    LevelSelect& panel = OpenSingle(c[0]);
    EXPECT_EQ(panel.page, c[1]);
    EXPECT_FALSE(GameSettings::coopMode);
    EXPECT_FALSE(GameSettings::isEndless);
    EXPECT_FALSE(Find("UI")) << "the hub is hidden";
    EXPECT_TRUE(panel.GetObject().ActiveSelf());
    EXPECT_EQ(Data(0).nr, 100 * (c[1] - 1) + 1);
    Click(panel.backButton);
    // The next pass presses a button of the hub, so going on without it would make no sense.
    ASSERT_TRUE(Find("UI"));
  }
}

TEST_F(MainMenuScene, CoopButtonOpensTheHeldCoopList) {
  OpenMenu();
  LevelSelect& panel = OpenCoop(3);
  EXPECT_TRUE(GameSettings::coopMode);
  EXPECT_FALSE(Find("LevelSelect")) << "only the co-op panel is open";
  EXPECT_TRUE(panel.lockScrollbar);
  EXPECT_EQ(Label(2), "Level 3");
  RunSeconds(LevelSelect::holdTime);
  EXPECT_FALSE(panel.lockScrollbar);
}

TEST_F(MainMenuScene, TallScreensWeighTheHeightIntoThePanelScale) {
  const struct {
    int width, height;
    float match;
  } cases[] = {{1080, 1920, 0.0f}, {1000, 1860, 0.0f}, {1080, 2340, 0.8f}};
  // The ratios are 1.78, 1.86 and 2.17, and only the last counts as tall. The weight jumps from 0
  // to 0.8 with no steps between, and the hub and both level panels have to agree on it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    OpenMenu(c.width, c.height);
    auto& hub = *Find("UI")->GetComponent<MainMenu>();
    // The panels are taken from the hub's own references, because they are closed here and Find
    // does not return hidden ones.
    for (Object* root : {&hub.GetObject(), hub.levelSelect.get(), hub.levelCoopSelect.get()})
      EXPECT_EQ(root->GetComponent<Canvas>()->matchWidthOrHeight, c.match) << root->name;
  }
}

namespace {
MainMenu& Hub(Object* ui) { return *ui->GetComponent<MainMenu>(); }
}  // namespace

// Thresholds worked out by hand from the ratio rules: the endless weight compares 2.11, 2.1,
// 2.21 and 2.2 in double precision, everything else in single precision.
TEST_F(MainMenuScene, TallScreenLayoutFollowsTheRatioThresholds) {
  // The columns change at different ratios, so no single row covers them all. The camera goes to
  // 5.5 between 1.86 and 2.0 and to 6 between 2.17 and 2.2. The button row and the logo move
  // between 2.0 and 2.11. The endless weight falls from 0.8 to 0.5 as the screen grows taller, and
  // the two shop weights stay the same throughout.
  const struct {
    int width, height;
    float camera, endless, shop, shop2, rowX;
    bool lowered;
  } cases[] = {
      {1000, 1860, 5.0f, 0.0f, 0.0f, 0.8f, -400.0f, false},  // exactly 1.86 is not tall
      {1080, 1920, 5.0f, 0.0f, 0.0f, 0.8f, -400.0f, false},
      {1080, 2160, 5.5f, 0.8f, 0.0f, 0.8f, -400.0f, false},  // 2.0
      {1000, 2110, 5.5f, 0.7f, 0.0f, 0.8f, -330.0f, true},   // 2.11 in single precision lies below 2.11
      {1080, 2340, 5.5f, 0.6f, 0.0f, 0.8f, -330.0f, true},   // 2.1667
      {1000, 2200, 6.0f, 0.6f, 0.0f, 0.8f, -330.0f, true},
      {1000, 2210, 6.0f, 0.5f, 0.0f, 0.8f, -330.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    OpenMenu(c.width, c.height);
    MainMenu& hub = Hub(Find("UI"));
    EXPECT_EQ(Find("Main Camera")->GetComponent<Camera>()->orthographicSize, c.camera);
    EXPECT_FLOAT_EQ(hub.endlessMenu->GetComponent<Canvas>()->matchWidthOrHeight, c.endless);
    EXPECT_FLOAT_EQ(hub.shopMenu->GetComponent<Canvas>()->matchWidthOrHeight, c.shop);
    EXPECT_FLOAT_EQ(hub.shopMenu2->GetComponent<Canvas>()->matchWidthOrHeight, c.shop2);
    EXPECT_EQ(hub.btn[0]->GetComponent<UIRect>()->anchoredPosition, (Vec2{c.rowX, 91.0f}));
    // The last button mirrors the first, so the row stays centred when it is drawn in from 400 to
    // 330.
    EXPECT_EQ(hub.btn[4]->GetComponent<UIRect>()->anchoredPosition, (Vec2{-c.rowX, 91.0f}));
    float logoRest = -70.0f;  // the scene's anchored height of the logo
    if (c.lowered)
      EXPECT_LT(hub.posY, logoRest - 1.0f);
    else
      EXPECT_FLOAT_EQ(hub.posY, logoRest);
  }
}

TEST_F(MainMenuScene, VolumeButtonShowsFirstThenStepsAndWraps) {
  OpenMenu();
  MainMenu& hub = Hub(Find("UI"));
  GameSettings::sfxValue = 90.0f;
  Click("UI/SFXButton");
  EXPECT_EQ(GameSettings::sfxValue, 90.0f) << "the first press only shows the value";
  EXPECT_TRUE(hub.showSFX);
  EXPECT_EQ(FindPath("UI/SFXButton/SFXPercent/Value")->GetComponent<Text>()->text, "90%");
  Click("UI/SFXButton");
  EXPECT_EQ(GameSettings::sfxValue, 100.0f);
  Click("UI/SFXButton");
  EXPECT_EQ(GameSettings::sfxValue, 0.0f) << "100 wraps to 0";
  // The symbol is checked after a frame, unlike the value, which has changed by the time the click
  // returns.
  RunFrames(1);
  EXPECT_EQ(hub.sfxSymbol->sprite.name, "icon_volume_off");
  EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::sfxValue), 0);
  EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::sfx), 1) << "the switch is saved, not changed";
  // With the frame above this makes a little over 1.9 s since the last press, just short of the
  // limit; the next 0.2 s go past it.
  RunSeconds(1.9f);
  EXPECT_TRUE(hub.showSFX);
  RunSeconds(0.2f);
  EXPECT_FALSE(hub.showSFX) << "the read-out goes 2 s after the last press";
  EXPECT_FALSE(Shown("UI/SFXButton/SFXPercent"));
}

TEST_F(MainMenuScene, MusicButtonTakesOverFromTheSoundReadOut) {
  OpenMenu();
  MainMenu& hub = Hub(Find("UI"));
  GameSettings::sfxValue = 40.0f;
  GameSettings::musicValue = 60.0f;
  // Each button gets one press, which for either of them shows the value and leaves it alone. The
  // second press must also close the first read-out at once, without waiting for its 2 s.
  Click("UI/SFXButton");
  Click("UI/MusicButton");
  EXPECT_FALSE(hub.showSFX);
  EXPECT_TRUE(hub.showMusic);
  EXPECT_FALSE(Shown("UI/SFXButton/SFXPercent"));
  EXPECT_EQ(FindPath("UI/MusicButton/MusicPercent/Value")->GetComponent<Text>()->text, "60%");
  EXPECT_EQ(GameSettings::sfxValue, 40.0f);
  EXPECT_EQ(GameSettings::musicValue, 60.0f);
  RunSeconds(2.1f);
  EXPECT_FALSE(hub.showMusic);
}

TEST_F(MainMenuScene, EndlessButtonOpensAfterLevelFiftyOrOneEndlessResult) {
  const struct {
    int levelSP, record;
    bool open;
  } cases[] = {{50, 0, false}, {51, 0, true}, {1, 1, true}, {50, 1, true}};
  // Either condition is enough: a level above 50 or a record of at least 1. Level 50 with no
  // record is the last closed case, and level 1 with record 1 shows that the record works alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelSP) + "/" + std::to_string(c.record));
    Bootstrap("MainMenu");
    GameSettings::language = Language::English;
    // Progress is set between Bootstrap and Load, so the menu already finds it when it starts up.
    GameSettings::levelSP = c.levelSP;
    GameSettings::record = c.record;
    Load("MainMenu");
    RunFrames(1);
    EXPECT_EQ(FindPath("UI/EndlessButton")->GetComponent<Button>()->interactable, c.open);
    EXPECT_EQ(!Shown("UI/EndlessButton/LockSym"), c.open);
    EXPECT_EQ(!Shown("UI/EndlessButton/LvlSym"), c.open);
  }
}

TEST_F(MainMenuScene, LanguageButtonCyclesTheFiveLanguagesAndSavesEach) {
  OpenMenu();
  // Each step starts from the language the step before left, beginning with English, so the order
  // of the rows is part of the test. The last row closes the circle. The saved numbers run from 1
  // for English to 5 for Italian, and changing them would make stored settings mean another
  // language.
  const struct {
    Language next;
    int saved;
    const char* label;
  } steps[] = {{Language::German, 2, "Einzelspieler"},
               {Language::French, 3, "Solo"},
               {Language::Spanish, 4, "Un jugador"},
               {Language::Italian, 5, "Giocatore singolo"},
               {Language::English, 1, "Single-Player"}};
  for (const auto& s : steps) {
    Click("UI/LanguageButton");
    RunFrames(1);
    EXPECT_EQ(GameSettings::language, s.next);
    EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::language), s.saved);
    EXPECT_EQ(FindPath("UI/SinglePlayerButton/Label")->GetComponent<Text>()->text, s.label)
        << "the new language shows on the next frame";
  }
}

TEST_F(MainMenuScene, PrivacyButtonOpensTheGermanPageOnlyInGerman) {
  OpenMenu();
  const MainMenu& hub = Hub(Find("UI"));
  // With an empty German address the comparison below could pass without a page having been named.
  ASSERT_FALSE(hub.privacyUrlGerman.empty());
  for (Language l : Languages::allLanguages) {
    // The language is set directly while the menu is open, so the button has to look it up at the
    // press and not at the start of the scene.
    GameSettings::language = l;
    Click("UI/PrivacyButton");
    EXPECT_EQ(Application::OpenedURLs().back(),
              l == Language::German ? hub.privacyUrlGerman : hub.privacyUrlEnglish);
  }
}

TEST_F(MainMenuScene, ExitAsksFirstAndTheBackKeyAsksToo) {
  OpenMenu();
  Click("UI/ExitButton");
  ASSERT_TRUE(Shown("UI/RequestScreen"));
  Click("UI/RequestScreen/Panel/NoButton");
  EXPECT_FALSE(Shown("UI/RequestScreen"));
  EXPECT_FALSE(Application::QuitRequested());
  PressKey(KeyCode::Escape);
  EXPECT_TRUE(Shown("UI/RequestScreen")) << "the back key asks the same question";
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(Shown("UI/RequestScreen")) << "and a second press withdraws it";
  EXPECT_FALSE(Application::QuitRequested());
  Click("UI/ExitButton");
  Click("UI/RequestScreen/Panel/YesButton");
  EXPECT_TRUE(Application::QuitRequested());
  // The request is held by Application and not by the scene, so it is taken back here before other
  // tests ask for it.
  Application::ClearQuit();
}

// Every panel of the scene opens from the hub and leads back to it, by its
// back button and by the device's back key, and is never created anew.
TEST_F(MainMenuScene, EveryPanelOpensAndComesBack) {
  const struct {
    const char* button;
    const char* panel;
    const char* back;
    bool backKey;
  } cases[] = {
      {"UI/SinglePlayerButton", "LevelSelect", "LevelSelect/BackButton", true},
      {"UI/CoopButton", "LevelCoopSelect", "LevelCoopSelect/BackButton", true},
      {"UI/EndlessButton", "EndlessMenu", "EndlessMenu/BackButton", false},
      {"UI/CharactersButton", "CharacterSelect", "CharacterSelect/BackButton", true},
      {"UI/ShopButton", "ShopMenu", "ShopMenu/BackButton", true},
  };
  OpenMenu(1080, 1920, 60);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    for (bool byKey : {false, true}) {
      // The endless panel is tried with its back button alone.
      if (byKey && !c.backKey) continue;
      Object* panel = nullptr;
      Click(c.button);
      RunFrames(1);
      panel = Find(c.panel);
      ASSERT_TRUE(panel);
      EXPECT_FALSE(Find("UI")) << "the hub is hidden while a panel shows";
      if (byKey)
        PressKey(KeyCode::Escape);
      else
        Click(c.back);
      // The extra frame gives the hub, now active again, a chance to react to the same key press;
      // the exit question must stay closed.
      RunFrames(1);
      EXPECT_FALSE(Find(c.panel));
      ASSERT_TRUE(Find("UI"));
      EXPECT_FALSE(Shown("UI/RequestScreen")) << "the key that closed the panel does not ask to exit";
      Click(c.button);
      // Compares addresses: a panel built afresh on each opening would lose its state and fail
      // here.
      EXPECT_EQ(Find(c.panel), panel) << "the same panel, shown again";
      Click(c.back);
      RunFrames(1);
    }
  }
  // The shop is the last row of the table, so this looks at the scene just after the shop was
  // closed.
  EXPECT_FALSE(Find("ShopMenu2")) << "the shop's second part goes with the first";
}

TEST_F(MainMenuScene, FirstStartStoresTheNetworkDateOnce) {
  Bootstrap("MainMenu");
  Load("MainMenu");
  PreferenceStore& store = PreferenceStore::Instance();
  ASSERT_NE(store.GetString(SaveKeys::dateExist), "Yes") << "a first start";
  // The date arrives after the scene has loaded, and one frame is enough for the menu to store it
  // and mark it with "Yes".
  OnlineTime::Instance->SetDateForTests({2026, 12, 24});
  RunFrames(1);
  EXPECT_EQ(store.GetString(SaveKeys::dateExist), "Yes");
  EXPECT_EQ(store.GetInt(SaveKeys::year), 2026);
  EXPECT_EQ(store.GetInt(SaveKeys::month), 12);
  EXPECT_EQ(store.GetInt(SaveKeys::day), 24);
  EXPECT_TRUE(Log::Contains("Wird ausgeführt!"));

  // The next start of the menu finds the date and writes nothing.
  Log::Clear();
  Load("MainMenu");
  // Year, month and day all differ from the stored ones, so any overwriting of the checked values
  // would show.
  OnlineTime::Instance->SetDateForTests({2027, 2, 3});
  RunFrames(2);
  EXPECT_EQ(store.GetInt(SaveKeys::year), 2026);
  EXPECT_EQ(store.GetInt(SaveKeys::day), 24);
  EXPECT_FALSE(Log::Contains("Wird ausgeführt!"));
}
