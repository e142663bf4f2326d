/*
 * Opens the local provider's leaderboard and achievement screens over a running main menu and
 * checks what they show and how they react to taps and keys. Scores and achievements go in through
 * GoogleManager, which then opens a view; the tests reach it through ServicesView::Current or by
 * object name and read its rows back. The helpers run a frame after each tap or key so that its
 * effect can be seen. The last suite draws both screens for two languages and two screen heights.
 */
#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "platform/input/InputEvent.h"
#include "platform/services/AchievementView.h"
#include "platform/services/LeaderboardView.h"
#include "platform/services/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"

using Period = GameServicesClient::Period;

// The local provider's screens over the main menu, opened the way the menus open them.
class ServicesViewScene : public SceneTest {
 protected:
  // The state is reset before the menu loads, because the silent sign-in during its start-up must
  // find a fresh GoogleManager. The frames come next, since the tests count on that sign-in having
  // been answered.
  void SetUp() override {
    SceneTest::SetUp();
    GoogleManager::ResetState();
    Bootstrap("MainMenu");
    Load("MainMenu");
    RunFrames(2);  // the silent sign-in answers on the first frame
    Local().playerName = "Robin";
    Local().Activate();
  }
  void TearDown() override {
    GoogleManager::ResetState();
    SceneTest::TearDown();
  }
  LocalGameServices& Local() { return *GoogleManager::Local(); }
  void PressKey(KeyCode key) {
    InputEvent e = InputEvent::Make(InputEventKind::Key);
    e.key = key;
    Input::Feed(e);
    RunFrames(1);
  }
  // A tap at the centre of `o`, through the UI as a finger would.
  void Tap(Object& o) {
    Vec2 p = UIRect::RectOf(o).Center();
    // A failed assertion here ends only Tap and not the test that called it, so the test goes on
    // without the tap.
    ASSERT_TRUE(UiSystem::Instance().HandlePointer(7, p, PointerPhase::Began));
    UiSystem::Instance().HandlePointer(7, p, PointerPhase::Ended);
    RunFrames(1);
  }
};

TEST_F(ServicesViewScene, SignedInPlayerOpensTheBoardWithRankNameAndScore) {
  ASSERT_TRUE(GoogleManager::isConnectedToGoogleServices);
  const std::string endless = GameServiceIds::leaderboard_endless_mode();
  for (int score : {4, 9})
    GoogleManager::AddScoreToLeaderboard(endless, score), GoogleManager::AddScoreToLeaderboard(endless, 0);
  GoogleManager::ShowLeaderboard(endless);
  RunFrames(1);
  auto* view = dynamic_cast<LeaderboardView*>(ServicesView::Current());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Title().text, "Endless");
  EXPECT_EQ(view->ShownPeriod(), Period::AllTime);
  // The reports 4, 0, 9, 0 form three runs, since a lower score opens a new one: 4, then 0 up to
  // 9, then the last 0, which gets a row too.
  ASSERT_EQ(view->RowCount(), 3);
  EXPECT_EQ(view->RowTexts(0), (std::vector<std::string>{"1.", "Robin", "9"}));
  EXPECT_EQ(view->RowTexts(1), (std::vector<std::string>{"2.", "Robin", "4"}));
  EXPECT_EQ(view->RowTexts(2), (std::vector<std::string>{"3.", "Robin", "0"}));
}

TEST_F(ServicesViewScene, BackButtonAndBackKeyClose) {
  GoogleManager::ShowLeaderboard(GameServiceIds::leaderboard_singleplayer_progress());
  RunFrames(1);
  ASSERT_TRUE(ServicesView::IsOpen());
  Tap(ServicesView::Current()->BackButton().GetObject());
  RunFrames(1);
  EXPECT_FALSE(ServicesView::IsOpen());
  EXPECT_EQ(Find("LeaderboardView"), nullptr);

  GoogleManager::ShowAchievements();
  RunFrames(1);
  ASSERT_TRUE(ServicesView::IsOpen());
  PressKey(KeyCode::Escape);
  RunFrames(1);
  EXPECT_FALSE(ServicesView::IsOpen());
}

TEST_F(ServicesViewScene, ViewTakesEveryTouchOffTheMenu) {
  GoogleManager::ShowAchievements();
  RunFrames(1);
  Object& backdrop = *Find("AchievementView")->FindChild("Backdrop");
  // Wherever a finger lands, the top-most thing under it belongs to the view.
  for (Vec2 p : {Vec2{5, 5}, Vec2{540, 960}, Vec2{1075, 1915}}) {
    Graphic* hit = UiSystem::Instance().HitTest(p);
    ASSERT_NE(hit, nullptr);
    // Climbs to the object that has no parent. The view is such a root itself, so a hit on the
    // menu below it would end at another object.
    Object* o = &hit->GetObject();
    while (o->Parent()) o = o->Parent();
    EXPECT_EQ(o, backdrop.Parent()) << p.x << "," << p.y;
  }
}

TEST_F(ServicesViewScene, PeriodTabsSwitchTheRows) {
  const std::string endless = GameServiceIds::leaderboard_endless_mode();
  // Read once and then fixed in the calendar, so a test that runs across midnight still sees a
  // single today.
  const int today = LocalServicesStore::Today();
  Local().today = [today] { return today - 30; };
  GoogleManager::AddScoreToLeaderboard(endless, 40);
  Local().today = [today] { return today; };
  GoogleManager::AddScoreToLeaderboard(endless, 5);
  GoogleManager::ShowLeaderboard(endless);
  RunFrames(1);
  auto* view = dynamic_cast<LeaderboardView*>(ServicesView::Current());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->RowCount(), 2);
  Tap(*Find("LeaderboardView")->FindChild("Panel/Toolbar/Tab0"));  // daily
  EXPECT_EQ(view->ShownPeriod(), Period::Daily);
  // Only the 5 is from today. It ranks first although 40 is the better score, because places are
  // counted within the shown period.
  ASSERT_EQ(view->RowCount(), 1);
  EXPECT_EQ(view->RowTexts(0), (std::vector<std::string>{"1.", "Robin", "5"}));
}

TEST_F(ServicesViewScene, AllBoardsSwitchWithTheArrows) {
  GoogleManager::ShowLeaderboard();
  RunFrames(1);
  auto* view = dynamic_cast<LeaderboardView*>(ServicesView::Current());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShownBoard(), GameServiceIds::leaderboard_singleplayer_progress());
  Tap(*Find("LeaderboardView")->FindChild("Panel/NextBoard"));
  EXPECT_EQ(view->ShownBoard(), GameServiceIds::leaderboard_coop_progress());
  // From the coop board the first tap returns to the single-player board, and the second wraps
  // round to the endless one.
  Tap(*Find("LeaderboardView")->FindChild("Panel/PreviousBoard"));
  Tap(*Find("LeaderboardView")->FindChild("Panel/PreviousBoard"));
  EXPECT_EQ(view->ShownBoard(), GameServiceIds::leaderboard_endless_mode());
}

TEST_F(ServicesViewScene, AchievementsShowLockedAndUnlocked) {
  GoogleManager::AddAchievement(GameServiceIds::Achievement(10), 100);
  GoogleManager::AddAchievement(GameServiceIds::Achievement(20), 100);
  GoogleManager::ShowAchievements();
  RunFrames(1);
  auto* view = dynamic_cast<AchievementView*>(ServicesView::Current());
  ASSERT_NE(view, nullptr);
  // There is one row for every ten levels: Row0 is level 10, Row2 level 30 and Row49 level 500.
  // Achievements 10 and 20 therefore unlock rows 0 and 1.
  ASSERT_EQ(view->RowCount(), 50);
  EXPECT_TRUE(view->RowUnlocked(0));
  EXPECT_TRUE(view->RowUnlocked(1));
  for (int i = 2; i < 50; ++i) EXPECT_FALSE(view->RowUnlocked(i)) << i;
  EXPECT_EQ(view->Title().text, "2 / 50");
  Object& content = view->ListContent();
  EXPECT_EQ(content.FindChild("Row0/Icon")->GetComponent<Image>()->sprite.name, "icon_achievements");
  EXPECT_EQ(content.FindChild("Row2/Icon")->GetComponent<Image>()->sprite.name, "lock");
  EXPECT_LT(content.FindChild("Row2/Title")->GetComponent<Text>()->color.a, 1.0f);
  EXPECT_EQ(content.FindChild("Row49/Title")->GetComponent<Text>()->text, "Level 500");
}

TEST_F(ServicesViewScene, SignedOutButtonsOnlyAskForSignIn) {
  // SetUp has already signed in, so the flag is taken back by hand, and the canceled answer keeps
  // the requested sign-ins from setting it again.
  GoogleManager::isConnectedToGoogleServices = false;
  Local().answer = GameServicesClient::SignInStatus::Canceled;
  GoogleManager::ShowAchievements();
  GoogleManager::ShowLeaderboard(GameServiceIds::leaderboard_endless_mode());
  RunFrames(1);
  EXPECT_FALSE(ServicesView::IsOpen());
  EXPECT_EQ(Local().CallsOf("SignIn").size(), 3u);  // the silent one at the start, then two asked
}

// Off-screen pictures of both screens on a plain and a tall phone, in English
// and German; TAPWAY_SHOT_DIR keeps them for a look, else they go to a temporary folder.
class ServicesViewScreen : public ServicesViewScene, public ::testing::WithParamInterface<int> {
 protected:
  // Set in the constructor, which GoogleTest runs before SetUp, so both values are in place when
  // the menu is loaded.
  ServicesViewScreen() {
    drawing = true;
    screenHeight = GetParam();
  }
};

TEST_P(ServicesViewScreen, BoardAndAchievementsDraw) {
  const std::string endless = GameServiceIds::leaderboard_endless_mode();
  // Each 0 ends a run, so the board gets the seven scores and one last 0: eight entries, led by
  // 31.
  for (int score : {12, 31, 7, 18, 3, 25, 9}) {
    GoogleManager::AddScoreToLeaderboard(endless, score);
    GoogleManager::AddScoreToLeaderboard(endless, 0);
  }
  for (int n = 10; n <= 120; n += 10) GoogleManager::AddAchievement(GameServiceIds::Achievement(n), 100);
  // Begun but not reached, so this one still counts as locked, after the twelve unlocked rows for
  // 10 to 120.
  GoogleManager::AddAchievement(GameServiceIds::Achievement(130), 40);
  // Part of each picture's name, so the runs for the two heights do not overwrite each other.
  const std::string size = "1080x" + std::to_string(GetParam());
  for (Language lang : {Language::English, Language::German}) {
    GameSettings::language = lang;
    // ChangeLanguage switches the text lookup but leaves GameSettings::language as it is, so both
    // are set.
    GameSettings::ChangeLanguage(lang);
    const std::string tag = lang == Language::English ? "en" : "de";
    GoogleManager::ShowLeaderboard();
    RunFrames(2);
    Tap(*Find("LeaderboardView")->FindChild("Panel/PreviousBoard"));  // the endless board
    Shot("services-leaderboard-" + tag + "-" + size);
    ServicesView::Current()->Close();
    GoogleManager::ShowAchievements();
    RunFrames(2);
    // Scrolled to where the unlocked rows end and the locked ones begin.
    Find("AchievementView")
        ->FindChild("Panel/List")
        ->GetComponent<ScrollView>()
        ->SetVerticalNormalizedPosition(0.8f);
    RunFrames(1);
    Shot("services-achievements-" + tag + "-" + size);
    ServicesView::Current()->Close();
    RunFrames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, ServicesViewScreen, ::testing::Values(1920, 2340));
