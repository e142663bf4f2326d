/*
 * Covers the terms screen, the scene "AGB": the language of its labels, the pages its buttons
 * open, what accepting saves, and its camera and backdrop on tall screens. Most tests start the
 * real scene, with the device language and screen size set beforehand because the scene takes them
 * up as it starts. Two tests call the layout calculations directly and compare plain numbers. The
 * overrides are shared static state, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../../scenes/SceneTestSupport.h"
#include "localisation/LanguageManager.h"
#include "localisation/World.h"
#include "menus/BlackScreen.h"
#include "menus/ConfirmMenu.h"
#include "menus/MenuLayout.h"
#include "platform/engine/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlainStore.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "state/ContentSettings.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

namespace {
// The expected texts in the tests follow this order and are compared by index, so a new label
// needs an entry in each of those lists and a longer loop.
const char* const labelPaths[] = {"UI/Panel/Title", "UI/Panel/Explanation", "UI/Panel/AcceptButton/Label",
                                  "UI/Panel/TermsButton/Label", "UI/Panel/PrivacyButton/Label"};
}

class ConfirmMenuScene : public SceneTest {
 protected:
  void TearDown() override {
    Application::SetSystemLanguageOverride("");
    Screen::width = 1080;
    Screen::height = 1920;
    SceneTest::TearDown();
  }
  // The order matters: the start settles the language from the override, and the scene then fills
  // its labels in that language.
  void OpenTerms(const char* deviceLanguage) {
    Application::SetSystemLanguageOverride(deviceLanguage);
    Bootstrap("AGB");
    Load("AGB");
  }
  std::string Label(int i) { return FindPath(labelPaths[i])->GetComponent<Text>()->text; }
  void Click(const char* button) {
    FindPath(std::string("UI/Panel/") + button)->GetComponent<Button>()->Click();
  }
  ConfirmMenu& Menu() { return *Find("UI")->GetComponent<ConfirmMenu>(); }
};

TEST_F(ConfirmMenuScene, FirstStartShowsTheLabelsInTheDeviceLanguage) {
  OpenTerms("Italian");
  EXPECT_EQ(GameSettings::language, Language::Italian);
  const char* const italian[] = {"Termini di servizio",
                                 "Per continuare a giocare, devi confermare di accettare i nostri Termini e "
                                 "condizioni e di aver letto la "
                                 "nostra Informativa sulla privacy.",
                                 "Accetta", "Termini e condizioni", "Informativa sulla privacy"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Label(i), italian[i]) << i;
}

TEST_F(ConfirmMenuScene, OlderStoreSayingGermanShowsGermanOnAnEnglishDevice) {
  // The device reports English in this test, so German on the screen can only come from the stored
  // Language value 2.
  std::ofstream(Paths::DataDir() / PlainStore::fileName)
      << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
      << "  <string name=\"SaveDataExist?\">Yes</string>\n  <int name=\"Language\" value=\"2\" />\n"
      << "  <int name=\"SP\" value=\"12\" />\n</map>\n";
  // Opened after the file is written, so the store reads these values, and before OpenTerms, which
  // settles the language.
  PlainStore::Instance().Open(Paths::DataDir());
  OpenTerms("English");
  EXPECT_EQ(GameSettings::language, Language::German);
  EXPECT_EQ(Label(0), "Nutzungsbedingungen");
  EXPECT_EQ(Label(3), "AGB");
}

TEST_F(ConfirmMenuScene, EveryLabelFallsBackToEnglishWhenItsTextIsMissing) {
  Application::SetSystemLanguageOverride("French");
  Bootstrap("AGB");
  // An empty dictionary has no text for any label. It goes in after the start and before the scene
  // loads, and it is marked French, so the English texts below must be the labels' own fallbacks
  // and not a choice of language.
  World::SetLocalisation(
      std::make_unique<Languages::LanguageManager>(Language::French, Languages::LanguageDict{}));
  Load("AGB");
  const char* const english[] = {
      "Terms Of Service",
      "To continue playing, you need to confirm that you agree to our Terms & Conditions and have read our "
      "Privacy Policy.",
      "Accept", "Terms & Conditions", "Privacy Policy"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Label(i), english[i]) << i;
}

TEST_F(ConfirmMenuScene, PageButtonsOpenTheGermanPagesOnlyInGerman) {
  OpenTerms("English");
  ContentSettings settings = ContentSettings::ReadDefault();
  const struct {
    Language language;
    const char* terms;
    const char* privacy;
  } cases[] = {{Language::German, "termsUrlGerman", "privacyUrlGerman"},
               {Language::English, "termsUrlEnglish", "privacyUrlEnglish"},
               {Language::French, "termsUrlEnglish", "privacyUrlEnglish"},
               {Language::Spanish, "termsUrlEnglish", "privacyUrlEnglish"},
               {Language::Italian, "termsUrlEnglish", "privacyUrlEnglish"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.terms);
    // The language changes under the open screen without a reload, so the buttons have to pick
    // their page at each click and not once when the scene starts.
    GameSettings::language = c.language;
    Click("TermsButton");
    // Stops the test here if no page was opened, since back() on an empty list is undefined.
    ASSERT_FALSE(Application::OpenedURLs().empty());
    EXPECT_EQ(Application::OpenedURLs().back(), settings.GetString(c.terms));
    Click("PrivacyButton");
    EXPECT_EQ(Application::OpenedURLs().back(), settings.GetString(c.privacy));
  }
  RunFrames(1);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "AGB");  // the screen stays
  // Opening a page must not count as agreement, so the confirmation stays unsaved.
  EXPECT_FALSE(PreferenceStore::Instance().HasKey(SaveKeys::confirmed));
}

TEST_F(ConfirmMenuScene, AcceptSavesTheConfirmationAndOpensTheMainMenu) {
  OpenTerms("English");
  Click("AcceptButton");
  // Checked before any frame runs: the confirmation is stored by the click itself, ahead of the
  // change of scene.
  EXPECT_EQ(PreferenceStore::Instance().GetString(SaveKeys::confirmed), "Yes");
  RunFrames(1);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "MainMenu");
}

// A size of 0 means the camera keeps its own size: the ratio 1.8 gives 0 here, and the scene test
// below finds the camera still at 5. The limit 1.86 itself still gives 0, while 2.2 already
// belongs to the larger step, so 2.19 gives 5.5 and 2.2 gives 6.
TEST(ConfirmMenu, CameraSizeOnlyChangesAboveRatioOnePointEightSix) {
  const struct {
    float ratio;
    float size;
  } cases[] = {{1.8f, 0.0f},  {16.0f / 9.0f, 0.0f},      {1.86f, 0.0f},
               {1.87f, 5.5f}, {2340.0f / 1080.0f, 5.5f}, {2.19f, 5.5f},
               {2.2f, 6.0f},  {3200.0f / 1440.0f, 6.0f}};
  for (const auto& c : cases) EXPECT_EQ(MenuLayout::TallCameraSize(c.ratio), c.size) << c.ratio;
}

// The canvas switches from matching the height (1) to matching the width (0) at the same ratio at
// which the camera leaves its size of 5. Each round sets the screen size before it starts the
// scene anew.
TEST_F(ConfirmMenuScene, TallScreenWidensTheCameraAndFollowsTheWidth) {
  const struct {
    int height;
    float cameraSize;
    float match;
  } cases[] = {{1944, 5.0f, 1.0f}, {2340, 5.5f, 0.0f}, {2376, 6.0f, 0.0f}};  // 1.8, 2.1667, 2.2
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    Screen::width = 1080;
    Screen::height = c.height;
    OpenTerms("English");
    EXPECT_EQ(Camera::Main()->orthographicSize, c.cameraSize);
    EXPECT_EQ(Find("UI")->GetComponent<Canvas>()->matchWidthOrHeight, c.match);
    // The backdrop covers exactly what the camera sees, behind everything.
    WorldBounds view = Camera::Main()->ViewBounds();
    WorldBounds black = Find("BlackScreen")->GetComponent<SpriteRenderer>()->Bounds();
    EXPECT_NEAR(black.min.x, view.min.x, 1e-4f);
    EXPECT_NEAR(black.max.y, view.max.y, 1e-4f);
    EXPECT_NEAR(black.min.y, view.min.y, 1e-4f);
    EXPECT_EQ(Find("BlackScreen")->transform.GetPosition().z, BlackScreen::depth);
  }
}

// The view is twice the camera size high and as wide as the screen's ratio makes it, then divided
// by the sprite's size. Size 5 on 1080 × 1920 gives a height of 10 and a width of 10 × 1080 / 1920
// = 5.625. Size 6 on 1440 × 3200 gives 5.4 by 12, and a 2 by 4 sprite needs 2.7 and 3.
TEST(BlackScreen, CoverScaleStretchesTheSpriteOverTheView) {
  Vec3 s = BlackScreen::CoverScale(5.0f, 1080, 1920, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(s.x, 5.625f);
  EXPECT_FLOAT_EQ(s.y, 10.0f);
  EXPECT_FLOAT_EQ(s.z, 1.0f);
  s = BlackScreen::CoverScale(6.0f, 1440, 3200, 2.0f, 4.0f);
  EXPECT_FLOAT_EQ(s.x, 2.7f);
  EXPECT_FLOAT_EQ(s.y, 3.0f);
}
