#include "LevelSelectSupport.h"
#include "menus/ShopMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/net/UdpSocket.h"
#include "platform/store/PreferenceStore.h"
#include "services/OnlineTime.h"
#include "state/SaveKeys.h"

// The shop of the main menu against a network date the test chooses.
class ShopMenuScene : public LevelSelectScene {
 protected:
  // The menu with the reward already taken on the saved day and the network on `today`.
  void OpenAt(int savedDay, int savedMonth, int savedYear, NetworkDate today) {
    OpenMenu();
    PreferenceStore& store = PreferenceStore::Instance();
    store.SetInt(SaveKeys::day, savedDay);
    store.SetInt(SaveKeys::month, savedMonth);
    store.SetInt(SaveKeys::year, savedYear);
    GameSettings::dailyReward = false;
    store.SetBool(SaveKeys::dailyLimit, false);
    ASSERT_TRUE(OnlineTime::Instance);
    OnlineTime::Instance->SetDateForTests(today);
  }
  ShopMenu& OpenShop() {
    Click("UI/ShopButton");
    RunFrames(1);
    return *Find("ShopMenu")->GetComponent<ShopMenu>();
  }
  std::array<int, 3> SavedDate() {
    PreferenceStore& store = PreferenceStore::Instance();
    return {store.GetInt(SaveKeys::day), store.GetInt(SaveKeys::month), store.GetInt(SaveKeys::year)};
  }
  Button& RewardButton() { return *FindPath("ShopMenu2/Reward/ClaimButton")->GetComponent<Button>(); }
  bool Shown(const std::string& path) {
    Object* o = FindPath(path);
    return o && o->ActiveInHierarchy();
  }
};

// Three tests that stand alone (year, then month, then day), not one date comparison.
TEST_F(ShopMenuScene, NewCalendarDayGrantsTheReward) {
  const struct {
    int day, month, year;
    NetworkDate today;
    bool granted;
  } cases[] = {
      {31, 12, 2024, {2025, 1, 1}, true},  // the year test
      {14, 3, 2025, {2025, 3, 15}, true},  // the day test
      {15, 3, 2025, {2025, 3, 15}, false},
      {5, 1, 2026, {2025, 12, 31}, true},  // an older year, but the month test still grants
      {1, 1, 2026, {}, false},             // no network date: 1 January 1900
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
    OpenAt(c.day, c.month, c.year, c.today);
    OpenShop();
    EXPECT_EQ(GameSettings::dailyReward, c.granted);
    EXPECT_EQ(PreferenceStore::Instance().GetBool(SaveKeys::dailyLimit), c.granted);
    std::array<int, 3> expected =
        c.granted ? std::array{c.today.day, c.today.month, c.today.year} : std::array{c.day, c.month, c.year};
    EXPECT_EQ(SavedDate(), expected);
    EXPECT_EQ(RewardButton().interactable, c.granted);
    EXPECT_EQ(Shown("ShopMenu2/Reward/ClaimButton/NotClaimed"), c.granted);
    EXPECT_EQ(Shown("ShopMenu2/Reward/ClaimButton/Claimed"), !c.granted);
  }
}

TEST_F(ShopMenuScene, WithoutSavedDataNothingIsGranted) {
  OpenAt(1, 1, 2025, {2026, 6, 1});
  PreferenceStore::Instance().DeleteKey(SaveKeys::saveDataExist);
  OpenShop();
  EXPECT_FALSE(GameSettings::dailyReward);
  EXPECT_EQ(SavedDate(), (std::array{1, 1, 2025}));
}

TEST_F(ShopMenuScene, RewardOncePerDayAcrossADayChange) {
  OpenAt(23, 12, 2026, {2026, 12, 24});
  GameSettings::coins = 7;
  OpenShop();
  ASSERT_TRUE(GameSettings::dailyReward);
  RewardButton().Click();
  EXPECT_EQ(GameSettings::coins, 17);
  EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::coins), 17);
  EXPECT_FALSE(PreferenceStore::Instance().GetBool(SaveKeys::dailyLimit));
  RewardButton().Click();
  EXPECT_EQ(GameSettings::coins, 17) << "taken is taken";

  // The menu opens again on the same day: nothing new.
  Load("MainMenu");
  RunFrames(1);
  OnlineTime::Instance->SetDateForTests({2026, 12, 24});
  OpenShop();
  EXPECT_FALSE(GameSettings::dailyReward);
  EXPECT_FALSE(RewardButton().interactable);

  // And on the next day the reward is back.
  Load("MainMenu");
  RunFrames(1);
  OnlineTime::Instance->SetDateForTests({2026, 12, 25});
  OpenShop();
  EXPECT_TRUE(GameSettings::dailyReward);
  RewardButton().Click();
  EXPECT_EQ(GameSettings::coins, 27);
}

TEST_F(ShopMenuScene, ShopWaitsForTheNetworkDate) {
  // A server on this machine that hears the request and never answers.
  UdpSocket silent;
  ASSERT_TRUE(silent.Open(NetAddress::Family::IPv4));
  ASSERT_TRUE(silent.Bind(NetAddress::Resolve("127.0.0.1", 0).addresses.at(0)));
  OnlineTime::UseServer(OnlineTime::Server{"127.0.0.1", silent.LocalAddress().Port(), 10000});
  OpenMenu();
  PreferenceStore::Instance().SetInt(SaveKeys::year, 2025);
  GameSettings::dailyReward = false;
  OpenShop();
  ASSERT_TRUE(OnlineTime::Instance->IsWaiting());
  EXPECT_TRUE(Shown("ShopMenu2/Reward/Waiting"));
  EXPECT_FALSE(RewardButton().interactable);
  EXPECT_NE(PreferenceStore::Instance().GetString(SaveKeys::dateExist), "Yes")
      << "no first-start date while the answer is on its way";
  OnlineTime::Instance->SetDateForTests({2026, 3, 1});
  RunFrames(1);
  EXPECT_TRUE(GameSettings::dailyReward) << "the date rule runs once the answer is in";
  EXPECT_FALSE(Shown("ShopMenu2/Reward/Waiting"));
  EXPECT_TRUE(RewardButton().interactable);
}

TEST_F(ShopMenuScene, BalanceCountsUpInStepsAndTicks) {
  OpenAt(1, 1, 2026, {2026, 1, 2});
  GameSettings::coins = 0;
  ShopMenu& shop = OpenShop();
  RewardButton().Click();
  std::vector<int> shown;
  for (int frame = 0; frame < 60 && shop.curCoins < GameSettings::coins; ++frame) {
    RunFrames(1);
    shown.push_back(shop.curCoins);
  }
  // One step per frame once more than 0.01 s has passed: every frame at 60 fps.
  EXPECT_EQ(shown, (std::vector<int>{2, 4, 6, 8, 10}));

  // A rise of 1000: steps of 5 while the gap is above 400, then of 2, ticking every tenth of a second.
  GameSettings::coins += 1000;
  int ticks = 0, lastStep = 0;
  bool sawFive = false;
  while (shop.curCoins < GameSettings::coins) {
    int before = shop.curCoins;
    bool wasPlaying = shop.sourceCollect->IsPlaying();
    double startedAt = shop.sourceCollect->PlaybackTime();
    RunFrames(1);
    lastStep = shop.curCoins - before;
    if (GameSettings::coins - before > 400) {
      EXPECT_EQ(lastStep, 5) << before;
      sawFive = true;
    } else {
      EXPECT_EQ(lastStep, std::min(2, GameSettings::coins - before)) << before;
    }
    EXPECT_LE(shop.curCoins, GameSettings::coins);
    if (shop.sourceCollect->IsPlaying() && (!wasPlaying || shop.sourceCollect->PlaybackTime() < startedAt))
      ++ticks;
  }
  EXPECT_TRUE(sawFive);
  // 120 steps of 5 and 200 of 2: 320 frames, a tick every 7 frames (0.1167 s > 0.1 s).
  EXPECT_NEAR(ticks, 320 / 7, 2);
}

TEST(ShopMenu, CounterStepsByFiveAboveFourHundredAndNeverPassesTheBalance) {
  const struct {
    int shown, balance, next;
  } cases[] = {{0, 10, 2}, {9, 10, 10}, {0, 1000, 5}, {599, 1000, 604}, {600, 1000, 602}, {999, 1000, 1000}};
  for (const auto& c : cases) EXPECT_EQ(ShopMenu::CountStep(c.shown, c.balance), c.next) << c.shown;
}
