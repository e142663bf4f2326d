/*
 * Checks the camera in two ways. The plain functions FollowY and ColumnCentre are fed bare
 * numbers, then loaded levels run frame by frame to see the same limits and columns on the camera
 * object. The scene tests move the character by hand and run at least one frame before reading the
 * camera, which needs that frame to follow.
 */
#include "PlayerSceneSupport.h"
#include "platform/render/Camera.h"
#include "player/CameraMovement.h"

// With the top side at 20 and a margin of 4.5 the upper limit is 20 - 4.5 = 15.5, so 18 is cut to
// 15.5 and -2 is raised to 0.
TEST(CameraMovement, FollowsTheHeightWithinItsLimits) {
  struct Case {
    float y, expected;
  } cases[] = {{3.0f, 3.0f}, {18.0f, 15.5f}, {-2.0f, 0.0f}, {15.5f, 15.5f}};
  for (const Case& c : cases) EXPECT_EQ(CameraMovement::FollowY(c.y, 20.0f, 4.5f), c.expected) << c.y;
}

// Columns are 6.25 wide, so the borders lie at 3.125 and 9.375 on either side; a character exactly
// on a border belongs to the column nearer the middle.
TEST(CameraMovement, PicksTheColumnOfTheCharacter) {
  struct Case {
    float x, centre;
  } cases[] = {{0.0f, 0.0f},    {3.125f, 0.0f},  {3.2f, 6.25f},     {9.375f, 6.25f}, {9.4f, 12.5f},
               {-3.125f, 0.0f}, {-3.2f, -6.25f}, {-9.375f, -6.25f}, {-9.4f, -12.5f}};
  for (const Case& c : cases) EXPECT_EQ(CameraMovement::ColumnCentre(c.x), c.centre) << c.x;
}

using CameraMovementTest = PlayerScene;

TEST_F(CameraMovementTest, TallScreensSeeMore) {
  struct Case {
    int w, h;
    float size, posY;
  } cases[] = {
      {1080, 2160, 5.5f, 5.0f}, {1000, 2300, 6.0f, 5.0f}, {1000, 2200, 6.0f, 5.0f}, {1080, 1944, 5.0f, 4.5f}};
  for (const Case& c : cases) {
    SetScreen(c.w, c.h);
    Load("PlayerTallLevel");
    RunFrames(1);
    Object* cam = Find("Main Camera");
    EXPECT_EQ(cam->GetComponent<Camera>()->orthographicSize, c.size) << c.w << "x" << c.h;
    EXPECT_EQ(cam->GetComponent<CameraMovement>()->posY, c.posY) << c.w << "x" << c.h;
  }
}

TEST_F(CameraMovementTest, FollowsTheCharacterUpTheLevel) {
  Load("PlayerTallLevel");
  RunFrames(1);
  Object* cam = Find("Main Camera");
  Player* p = PlayerNamed();
  // The top side stands at y = 20: the camera stops 4.5 below it and never goes below 0.
  struct Case {
    float y, cameraY;
  } cases[] = {{3.0f, 3.0f}, {18.0f, 15.5f}, {15.5f, 15.5f}, {-2.0f, 0.0f}};
  for (const Case& c : cases) {
    p->GetTransform().SetPosition({0.0f, c.y, 0.0f});
    RunFrames(1);
    EXPECT_EQ(cam->transform.GetPosition().y, c.cameraY) << c.y;
    EXPECT_EQ(cam->transform.GetPosition().z, -100.0f);
  }
}

TEST_F(CameraMovementTest, PansAColumnInAQuarterSecondAtFullSpeed) {
  for (float speed : {1.0f, 0.5f}) {
    Load("PlayerWallsLevel");
    RunFrames(1);
    GameSettings::gameSpeed = speed;
    auto* cam = Find("Main Camera")->GetComponent<CameraMovement>();
    PlayerNamed()->GetTransform().SetPosition({3.2f, -4.1f, 0.0f});
    int frames = 0;
    // The cap of 100 frames ends the loop if the pan stalls, and the checks below then fail.
    while (cam->posX < 6.25f && frames < 100) {
      RunFrames(1);
      ++frames;
    }
    // At 60 frames a second a quarter second is 15 frames; at half speed it is 15 / 0.5 = 30.
    EXPECT_NEAR(frames, 15.0f / speed, 1.0f) << "gameSpeed " << speed;
    EXPECT_EQ(cam->posX, 6.25f);
    EXPECT_EQ(cam->GetTransform().GetPosition().x, 6.25f);
  }
}

TEST_F(CameraMovementTest, WithoutWallsItNeverPans) {
  Load("PlayerLaunchLevel");
  RunFrames(1);
  PlayerNamed()->GetTransform().SetPosition({2.0f, -4.1f, 0.0f});
  RunFrames(30);
  EXPECT_EQ(Find("Main Camera")->transform.GetPosition().x, 0.0f);
}
