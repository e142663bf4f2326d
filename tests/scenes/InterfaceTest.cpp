/*
 * Drives the level interface through its own buttons, keys and recorded taps: banner, tutorial,
 * pause, offers, volume and language. Results are read from the interface's fields, from the
 * static GameSettings and LevelPause, and from the PreferenceStore. A test sets the settings it
 * needs before Start, which loads the scene and returns the interface living in it; a test that
 * loads again takes a new reference. Effects that need time or an update are checked after
 * RunFrames or RunSeconds. The last fixture follows the same path with drawing on and judges the
 * pixels.
 */
#include <fstream>

#include "PictureSupport.h"
#include "SceneTestSupport.h"
#include "interface/GameInterface.h"
#include "platform/engine/Application.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "player/Player.h"

// The level interface on a single-player fixture level with one enemy.
class InterfaceTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Bootstrap("InterfaceLevel");
    GameSettings::coopMode = false;
    GameSettings::isEndless = false;
    GameSettings::language = Language::English;
    GameSettings::ChangeLanguage(Language::English);
  }
  void TearDown() override {
    // The focus belongs to the whole application, so it is given back here even when a test ends
    // early, and the next test starts focused.
    Application::SetFocus(true);
    SceneTest::TearDown();
  }
  GameInterface& Start(const std::string& scene = "InterfaceLevel") {
    Load(scene);
    RunFrames(1);
    return *Find("GameInterface")->GetComponent<GameInterface>();
  }
  static bool Visible(const ObjectRef& o) { return o.get() && o.get()->ActiveSelf(); }
  static bool Visible(Button* b) { return b && b->GetObject().ActiveSelf(); }
  static void Press(const ComponentRef<Button>& b) {
    // A failed ASSERT returns from this helper only: the missing button is reported, the click is
    // skipped and the calling test carries on.
    ASSERT_TRUE(b.get());
    b.get()->Click();
  }
  void PressKey(KeyCode key) {
    InputEvent e = InputEvent::Make(InputEventKind::Key);
    e.key = key;
    // The event goes in first and the frame after it reads it, so the key has taken effect when
    // this returns.
    Input::Feed(e);
    RunFrames(1);
  }
};

TEST_F(InterfaceTest, BannerNumberAndTargetsFollowTheLevel) {
  struct Case {
    int level;
    const char* shown;
    float wordX, nrX;
  };
  // One digit is padded to two, and a third digit moves both targets left: the word from -481 to
  // -539, the number from 672 to 622. Levels 99 and 100 stand on either side of that change.
  for (const Case& c : {Case{7, "07", -481, 672}, Case{99, "99", -481, 672}, Case{100, "100", -539, 622}}) {
    GameSettings::curLevel = c.level;
    GameInterface& gi = Start();
    EXPECT_EQ(gi.levelNr->GetComponent<Text>()->text, c.shown);
    EXPECT_EQ(gi.levelPos.x, c.wordX);
    EXPECT_EQ(gi.nrPos.x, c.nrX);
    RunSeconds(1.0f);  // the slide ends exactly on the targets
    EXPECT_EQ(gi.level->GetComponent<UIRect>()->anchoredPosition.x, c.wordX) << c.level;
    EXPECT_EQ(gi.levelNr->GetComponent<UIRect>()->anchoredPosition.x, c.nrX) << c.level;
  }
}

TEST_F(InterfaceTest, BannerFreezesWhilePausedThenFadesAway) {
  GameInterface& gi = Start();
  // The pause comes right after the first frame, while the banner is still rising. Five seconds
  // must not move it on; after the resume, four are enough for it to finish and for its objects to
  // be removed.
  Press(gi.menuButton);
  RunSeconds(5.0f);
  EXPECT_TRUE(gi.moveHor) << "the rise waits on game time";
  EXPECT_FALSE(gi.stop);
  Press(gi.continueButton);
  RunSeconds(4.0f);
  EXPECT_TRUE(gi.stop);
  EXPECT_EQ(gi.level.get(), nullptr);
  EXPECT_EQ(Find("LevelNr"), nullptr);
}

TEST_F(InterfaceTest, TutorialGoesOnceTheCharacterRisesAboveItsLine) {
  // The tutorial levels are told apart by name: a copy of the fixture under a tutorial's name.
  auto dir = std::filesystem::temp_directory_path() / ("tapway_tut_" + std::to_string(::getpid()));
  // The process id in the folder's name keeps test runs going on at the same time from overwriting
  // each other's copy.
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(TAPWAY_TEST_SCENES) + "/InterfaceLevel.json", dir / "Level001.json",
                             std::filesystem::copy_options::overwrite_existing);
  // Must come before Start, so that the loader can find the copy by its name.
  SceneLoader::AddSceneFolder(dir);
  GameInterface& gi = Start("Level001");
  ASSERT_TRUE(gi.tutorial);
  // With position 0, rfind can match only at the very start, so a result of 0 means the text
  // begins with these words.
  EXPECT_EQ(Find("Tutorial")->GetComponent<Text>()->text.rfind("The character follows", 0), 0u);
  Object* player = Find("Player");
  player->transform.SetPosition({0.0f, -3.7f, 0.0f});
  RunFrames(1);
  EXPECT_TRUE(gi.tutorial) << "at -3.7 exactly it stays";
  // The comparison is strict: y has to be greater than -3.7, and -3.69 is just above it.
  player->transform.SetPosition({0.0f, -3.69f, 0.0f});
  RunFrames(1);
  EXPECT_FALSE(gi.tutorial);
  std::filesystem::remove_all(dir);
}

TEST_F(InterfaceTest, OtherLevelsDropTheTutorialPanel) {
  GameInterface& gi = Start();
  EXPECT_FALSE(gi.tutorial);
  EXPECT_EQ(Find("TutorialPanel"), nullptr);
}

TEST_F(InterfaceTest, PausingTwicePausesOnceAndResumeWhileRunningDoesNothing) {
  GameInterface& gi = Start();
  // Click works on the button although its menu is hidden, so this is a resume without a pause
  // before it.
  Press(gi.continueButton);
  EXPECT_FALSE(LevelPause::paused);
  EXPECT_FALSE(Visible(gi.pauseMenu));
  Press(gi.menuButton);
  // One resume has to undo both presses. If the second press saved the time scale again, it would
  // save 0, and the level would stay frozen after the resume.
  Press(gi.menuButton);
  EXPECT_TRUE(LevelPause::paused);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(Visible(gi.pauseMenu));
  Press(gi.continueButton);
  EXPECT_FALSE(LevelPause::paused);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(InterfaceTest, BackAndMenuKeysToggleThePause) {
  Start();
  for (KeyCode key : {KeyCode::Escape, KeyCode::Menu}) {
    PressKey(key);
    EXPECT_TRUE(LevelPause::paused);
    PressKey(key);
    EXPECT_FALSE(LevelPause::paused);
  }
}

TEST_F(InterfaceTest, LosingTheWindowPausesTheLevel) {
  GameInterface& gi = Start();
  Application::SetFocus(false);
  RunFrames(1);
  EXPECT_TRUE(LevelPause::paused);
  EXPECT_EQ(Time::timeScale, 0.0f);
  Application::SetFocus(true);
  RunFrames(2);
  EXPECT_TRUE(LevelPause::paused) << "coming back leaves the pause to the player";
  Press(gi.continueButton);
  EXPECT_FALSE(LevelPause::paused);
}

TEST_F(InterfaceTest, ShieldOfferWithTooFewCoins) {
  // One coin short of the price of 500: the offer still opens, but its buy button is disabled and
  // the shortage note shows instead of the purchase part.
  GameSettings::coins = 499;
  GameInterface& gi = Start();
  Press(gi.shieldButton);
  EXPECT_TRUE(LevelPause::upgradeMenu);
  EXPECT_TRUE(Visible(gi.upgradeWindow));
  EXPECT_FALSE(gi.buttonsUpgrade[0]->interactable);
  EXPECT_TRUE(Visible(gi.notEnoughObject));
  EXPECT_FALSE(Visible(gi.purchaseObject));
  EXPECT_EQ(gi.textUpgrade[4]->text, "500");
}

TEST_F(InterfaceTest, BuyingTheShieldWithExactlyItsPrice) {
  GameSettings::coins = 500;
  PreferenceStore::Instance().SetInt("Coins", 500);  // so that a 0 read back was written by the purchase
  GameInterface& gi = Start();
  Press(gi.shieldButton);
  ASSERT_TRUE(gi.buttonsUpgrade[0]->interactable);
  // A purchase takes two presses. This one only opens the question; the first button of the
  // request window confirms it and spends the coins.
  Press(gi.buttonsUpgrade[0]);
  EXPECT_TRUE(Visible(gi.requestWindow));
  Press(gi.buttonsRequest[0]);
  EXPECT_EQ(GameSettings::coins, 0);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("Coins"), 0);
  EXPECT_TRUE(GameSettings::shield);
  EXPECT_FALSE(LevelPause::upgradeMenu);
  EXPECT_TRUE(Visible(gi.activatedWindow));
  EXPECT_EQ(gi.textUpgrade[7]->text, "Shield activated");
  // Once the shield is held, the slow-motion button shows in its stead; the frame gives the
  // interface an update to swap them.
  RunFrames(1);
  EXPECT_FALSE(Visible(gi.shieldButton.get()));
  EXPECT_TRUE(Visible(gi.slowmoButton.get()));
  RunSeconds(5.1f);
  EXPECT_FALSE(Visible(gi.activatedWindow));
}

// "Purchase" is logged for every confirmed offer, before the coins are counted.
TEST_F(InterfaceTest, EveryConfirmedOfferLogsPurchase) {
  // The shield takes 500 of the 700 coins and leaves 200. Slow motion costs 1000, as 1620 falling
  // to 620 shows further down, so the second confirmation is logged but buys nothing and leaves
  // the 200 untouched.
  GameSettings::coins = 700;
  PreferenceStore::Instance().SetInt("Coins", 700);
  GameInterface& gi = Start();
  // Reads the log afresh at each call and counts only lines that are exactly this word, not lines
  // that contain it.
  auto purchases = [] { return std::count(Log::Lines().begin(), Log::Lines().end(), "Purchase"); };
  EXPECT_EQ(purchases(), 0);
  Press(gi.shieldButton);
  Press(gi.buttonsUpgrade[0]);
  Press(gi.buttonsRequest[0]);
  EXPECT_EQ(purchases(), 1);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("Coins"), 200);
  gi.upgradeMenu = 0;  // the slow-motion offer's confirmation, with too few coins left
  gi.TaskOnClickYes();
  EXPECT_EQ(purchases(), 2);
  EXPECT_FALSE(GameSettings::slowmo);
  EXPECT_EQ(GameSettings::coins, 200);
}

// The recorded taps pause, press the flag (English to German), resume and open
// the shield offer, which then reads in German.
TEST_F(InterfaceTest, RecordedTapsSwitchToGermanAndOpenTheShieldOffer) {
  GameSettings::coins = 620;
  GameInterface& gi = Start();
  PlayInput("InterfaceShieldGerman.input");
  RunFrames(80);
  EXPECT_EQ(GameSettings::language, Language::German);
  // Languages are stored from 1 up: English is 1 and German 2.
  EXPECT_EQ(PreferenceStore::Instance().GetInt("Language"), 2);
  EXPECT_FALSE(LevelPause::paused);
  EXPECT_TRUE(LevelPause::upgradeMenu);
  EXPECT_EQ(gi.textUpgrade[0]->text, "Schild");
}

TEST_F(InterfaceTest, NoShieldButtonWithoutEnemies) {
  // No shield is bought here, yet slow motion shows: without an enemy the shield button is hidden
  // and disabled, and slow motion is offered at once.
  GameInterface& gi = Start("InterfaceNoEnemies");
  RunFrames(2);
  EXPECT_FALSE(gi.enemiesExist);
  EXPECT_FALSE(Visible(gi.shieldButton.get()));
  EXPECT_FALSE(gi.shieldButton->interactable);
  EXPECT_TRUE(Visible(gi.slowmoButton.get()));
}

TEST_F(InterfaceTest, SlowMotionButtonTogglesThePaceOnceBought) {
  GameSettings::coins = 1620;
  GameInterface& gi = Start();
  Press(gi.slowmoButton);
  Press(gi.buttonsUpgrade[0]);
  Press(gi.buttonsRequest[0]);
  EXPECT_TRUE(GameSettings::slowmo);
  // Confirming the purchase also switches slow motion on, so the first click after it goes back to
  // 1.0 and the second returns to 0.5.
  EXPECT_EQ(GameSettings::gameSpeed, 0.5f);
  EXPECT_EQ(GameSettings::coins, 620);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("Coins"), 620);
  gi.TaskOnClickSlowmo();
  EXPECT_EQ(GameSettings::gameSpeed, 1.0f);
  gi.TaskOnClickSlowmo();
  EXPECT_EQ(GameSettings::gameSpeed, 0.5f);
  EXPECT_FALSE(LevelPause::upgradeMenu) << "a bought slow motion opens no offer";
}

TEST_F(InterfaceTest, EndlessRestartStartsANewRun) {
  GameSettings::isEndless = true;
  // The leftovers of a run that is over: no hearts and level 9. The restart has to replace both
  // and start again at the first entry of a new list.
  GameSettings::hearts = 0;
  GameSettings::curLevel = 9;
  GameSettings::levelSP = 301;
  GameInterface& gi = Start();
  Press(gi.restartButton2);
  EXPECT_EQ(GameSettings::hearts, 4);
  EXPECT_EQ(GameSettings::curLevel, 1);
  EXPECT_EQ(GameSettings::endlessLevel, 0);
  ASSERT_EQ(GameSettings::levelList.size(), 100u);
  // The new list opens gently: its first four levels stay within 20 although levelSP is 301. The
  // log line then names the first entry as the level chosen.
  for (int i = 0; i < 4; ++i) EXPECT_LE(GameSettings::levelList[i], 20);
  EXPECT_TRUE(Log::Contains("Level: " + std::to_string(GameSettings::levelList[0])));
}

TEST_F(InterfaceTest, VolumeReadoutShowsFirstThenSteps) {
  GameSettings::sfxValue = 90;
  GameInterface& gi = Start();
  Press(gi.menuButton);
  Press(gi.sfxButton);
  EXPECT_EQ(GameSettings::sfxValue, 90) << "the first press only shows the value";
  EXPECT_EQ(gi.sfxPercent->GetComponent<Text>()->text, "90%");
  // While the readout shows, a press adds 10: this one takes 90 to 100, and the next one goes
  // round to 0.
  Press(gi.sfxButton);
  Press(gi.sfxButton);
  EXPECT_EQ(GameSettings::sfxValue, 0) << "100 wraps to 0";
  EXPECT_EQ(PreferenceStore::Instance().GetInt("SFXValue"), 0);
  RunFrames(1);
  EXPECT_EQ(gi.sfxSymbol->sprite.name, "icon_volume_off");
  RunSeconds(2.1f);  // real time, while paused
  EXPECT_FALSE(Visible(gi.sfxPercent));
  Press(gi.sfxButton);
  EXPECT_EQ(GameSettings::sfxValue, 0) << "shown again, not changed";
}

TEST_F(InterfaceTest, LanguageButtonCyclesAndSavesOneToFive) {
  GameInterface& gi = Start();
  Press(gi.menuButton);
  for (int press = 1; press <= 5; ++press) {
    Press(gi.languageButton);
    // The stored number runs one ahead of the presses and wraps: press 1 saves 2, press 4 saves 5
    // and press 5 saves 1, which is English again.
    EXPECT_EQ(PreferenceStore::Instance().GetInt("Language"), (press % 5) + 1);
  }
  EXPECT_EQ(GameSettings::language, Language::English);
  // The sixth press lands on German once more; the frame lets the title and the flag follow before
  // they are read.
  Press(gi.languageButton);
  RunFrames(1);
  EXPECT_EQ(gi.text[0]->text, "- Pause -");
  EXPECT_EQ(gi.languageSymbol->sprite.name, "flag_de");
}

// Off-screen pictures of the pause overlay and of an offer in two languages;
// TAPWAY_SHOT_DIR keeps them for a look, else they go to a temporary folder.
class InterfaceScreenTest : public InterfaceTest {
 protected:
  // Set in the constructor, which gtest runs before SetUp, so drawing is already on when the
  // fixture is set up.
  InterfaceScreenTest() { drawing = true; }
  Picture Shot(const std::string& name) {
    auto file = ShotFile(name);
    Picture picture = Picture::Read(file);
    // A file that does not load comes back as a picture of 0 by 0, so these size checks report
    // that case too.
    EXPECT_EQ(picture.width, 1080) << file;
    EXPECT_EQ(picture.height, 1920) << file;
    // The pixels are already in memory, so the returned picture no longer depends on the file.
    DropShot(file);
    return picture;
  }
  // The panel's area.
  static int Count(const Picture& p, bool (*kind)(Picture::Rgb)) {
    // Only every fourth pixel is looked at in both directions, so a count is about a sixteenth of
    // the area. The box gives 210 x 288 = 60480 samples at most, and the limits in the test below
    // are counts of samples, not of pixels.
    return p.Count(kind, 120, 350, 960, 1500);
  }
};

TEST_F(InterfaceScreenTest, PauseOverlayAndShieldOfferDraw) {
  GameSettings::coins = 620;
  Picture pauses[2], offers[2];
  for (Language lang : {Language::English, Language::German}) {
    int i = lang == Language::English ? 0 : 1;
    std::string tag = i == 0 ? "en" : "de";
    GameSettings::language = lang;
    GameSettings::ChangeLanguage(lang);
    GameInterface& gi = Start();
    // By now the banner has gone, so it cannot disturb the colour counts or the comparison of the
    // two languages.
    RunSeconds(3.0f);
    Picture playing = Shot("playing_" + tag);
    Press(gi.menuButton);
    RunFrames(1);
    pauses[i] = Shot("pause_" + tag);
    // The level is dimmed behind the panel; the panel holds the four blue buttons.
    EXPECT_TRUE(Picture::Light(playing.At(100, 1600)));
    EXPECT_TRUE(Picture::Dim(pauses[i].At(100, 1600)));
    EXPECT_LT(Count(playing, Picture::Blue), 1000);
    EXPECT_GT(Count(pauses[i], Picture::Blue), 10000);
    Press(gi.continueButton);
    Press(gi.shieldButton);
    offers[i] = Shot("shield_" + tag);
    // The offer: dimmed level, one blue buy button (and the small back button), two gold coins.
    EXPECT_TRUE(Picture::Dim(offers[i].At(100, 1600)));
    EXPECT_TRUE(Picture::Blue(offers[i].At(340, 1130)));
    EXPECT_GT(Count(offers[i], Picture::Blue), 2000);
    EXPECT_LT(Count(offers[i], Picture::Blue), 6000);
    EXPECT_GT(Count(offers[i], Picture::Golden), 200);
    EXPECT_EQ(gi.textUpgrade[0]->text, lang == Language::English ? "Shield" : "Schild");
  }
  // The titles read differently in the two languages; the level under the panels does not.
  EXPECT_GT(pauses[0].Differing(pauses[1], 420, 540), 2000);
  EXPECT_GT(offers[0].Differing(offers[1], 380, 520), 2000);
  // The top 40 rows hold no translated text, so here the two pictures must match pixel for pixel.
  EXPECT_EQ(pauses[0].Differing(pauses[1], 0, 40), 0);
}
