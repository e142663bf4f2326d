/*
 * Checks the JSON reports of the static game state and of the stored keys, each before and after a
 * start.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"
#include "state/StateReport.h"

using StateReportTest = StateTest;

TEST_F(StateReportTest, GameStateNamesEveryStaticField) {
  nlohmann::json before = GameStateReport();
  // No scene is loaded yet, so there is no settings object, but the static fields are already
  // reported.
  EXPECT_TRUE(before["Instance"].is_null());
  EXPECT_EQ(before.size(), 31u);  // Instance and the thirty fields of the record

  StartGame();
  // Set after StartGame(), because the start fills the state from the store and could overwrite
  // them.
  GameSettings::language = Language::Spanish;
  GameSettings::gameDirection = GameSettings::Direction::Right;
  GameSettings::levelList = {17, 3, 250};
  GameSettings::sfxValue = 40.0f;
  nlohmann::json state = GameStateReport();

  EXPECT_EQ(state["Instance"], "GameSettings");
  EXPECT_EQ(state["language"], "Spanish");
  EXPECT_EQ(state["gameDirection"], "Right");
  EXPECT_EQ(state["levelList"], nlohmann::json({17, 3, 250}));
  EXPECT_EQ(state["sfxValue"], 40.0);
  EXPECT_EQ(state["characterSkin"], nlohmann::json({true, true, true, true, true}));
  EXPECT_EQ(state["userNames"].size(), 5u);
  EXPECT_EQ(state["coopMode"], true);
  EXPECT_EQ(state["hearts"], 5);
}

TEST_F(StateReportTest, StoreListsEveryKeyWithItsValue) {
  EXPECT_EQ(StoreReport(), nlohmann::json::object());
  StartGame();
  Store().SetString(SaveKeys::confirmed, "Yes");
  nlohmann::json store = StoreReport();

  EXPECT_EQ(store.size(), 14u);  // the fresh set of twelve, the frame rate, the terms
  EXPECT_EQ(store["SaveDataExist?"], "Yes");
  // Values come out as text: SP is an integer in the store and "1" in the report.
  EXPECT_EQ(store["SP"], "1");
  EXPECT_EQ(store["SFXValue"], "50");
  EXPECT_EQ(store["Framerate"], "60");
  EXPECT_EQ(store["DailyLimit"], "true");
  EXPECT_EQ(store["Confirmed?"], "Yes");
}
