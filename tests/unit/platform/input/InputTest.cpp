/*
 * Checks how raw SDL events become the touches, mouse buttons and keys that the game reads once
 * per frame. Events are sent first, BeginFrame then works out the next state, and the getters show
 * it until the following BeginFrame. A touch has one phase per frame, so events that come too fast
 * are held back and spread over later frames. Input is global, so each test starts from a reset
 * and a screen of 1000 by 2000 pixels, which the expected numbers are based on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "InputTestEvents.h"
#include "platform/input/Input.h"

using namespace test_events;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Input::SetScreenSize(1000, 2000);
  }
  void TearDown() override { Input::Reset(); }

  static void Send(const SDL_Event& e) { SdlInput::HandleEvent(e); }
  // Uses EXPECT because ASSERT needs a function that returns nothing. With no touch at all,
  // GetTouch throws and ends the test.
  static Touch Only() {
    EXPECT_EQ(Input::TouchCount(), 1);
    return Input::GetTouch(0);
  }
};

TEST_F(InputTest, FingerGoesThroughBeganStationaryMovedEnded) {
  Send(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f));
  Input::BeginFrame();
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Began);
  // SDL gives fractions with y counted from the top: 0.25 of 1000 is 250, and (1 - 0.25) of 2000
  // is 1500.
  EXPECT_EQ(t.position, Vec2(250, 1500));  // y counts from the bottom
  EXPECT_EQ(t.deltaPosition, Vec2(0, 0));

  Input::BeginFrame();
  // A finger that sends no events is still down and must stay in the list.
  EXPECT_EQ(Only().phase, TouchPhase::Stationary);

  // From 0.25 to 0.35 across is 100 pixels. From 0.25 to 0.2 down is also 100, and it is positive
  // because y is flipped.
  Send(Finger(SDL_FINGERMOTION, 1, 0.3f, 0.25f));
  Send(Finger(SDL_FINGERMOTION, 1, 0.35f, 0.2f));
  Input::BeginFrame();
  t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(t.position.x, 350);
  EXPECT_FLOAT_EQ(t.deltaPosition.x, 100);  // both samples of the frame add up
  EXPECT_FLOAT_EQ(t.deltaPosition.y, 100);

  Input::BeginFrame();
  EXPECT_EQ(Only().phase, TouchPhase::Stationary);
  EXPECT_EQ(Only().deltaPosition, Vec2(0, 0));

  Send(Finger(SDL_FINGERUP, 1, 0.35f, 0.2f));
  Input::BeginFrame();
  EXPECT_EQ(Only().phase, TouchPhase::Ended);
  // The ended touch is shown for exactly one frame and then leaves the list.
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapBetweenTwoFramesShowsBeganThenEnded) {
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f));
  Send(Finger(SDL_FINGERUP, 1, 0.6f, 0.5f));
  Input::BeginFrame();
  EXPECT_EQ(Only().phase, TouchPhase::Began);
  // The movement to 0.6 arrived before the frame, but it must not shift the starting point; it is
  // held back for the next frame.
  EXPECT_EQ(Only().position, Vec2(500, 1000));  // where the finger landed

  Input::BeginFrame();
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(t.position.x, 600);
  // The held-back movement is reported together with the lift, so the distance from 500 to 600 is
  // not lost.
  EXPECT_FLOAT_EQ(t.deltaPosition.x, 100);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TwoQuickTapsOfOneFingerAreTwoTapsInOrder) {
  for (int i = 0; i < 2; ++i) {
    Send(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f));
    Send(Finger(SDL_FINGERUP, 5, 0.1f, 0.5f));
  }
  // Four events give four frames, one phase each. The second tap waits until the first has ended
  // and then gets the same id 0 again.
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
  for (TouchPhase phase : expected) {
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, phase);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  }
}

TEST_F(InputTest, FingerIdsAreSmallStableAndReused) {
  // SDL's finger numbers can be large and come from different devices, here device 3 for the
  // second finger. The game gets small numbers from 0 up instead.
  Send(Finger(SDL_FINGERDOWN, 987654321, 0.1f, 0.5f));
  Send(Finger(SDL_FINGERDOWN, 42, 0.9f, 0.5f, 3));
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_FLOAT_EQ(Input::GetTouch(1).position.x, 900);

  Send(Finger(SDL_FINGERUP, 987654321, 0.1f, 0.5f));
  Input::BeginFrame();
  // The first BeginFrame shows the lifted finger as ended, the second removes it.
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);  // the second finger keeps its id at index 0
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Send(Finger(SDL_FINGERDOWN, 987654321, 0.2f, 0.5f));
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // The new touch goes to the end of the list but takes the freed id 0. Index and id therefore
  // differ, and a finger has to be followed by its id.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // lowest free id
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, StrayFingerEventsAreIgnored) {
  // Neither event had a finger down before it, so there is no touch to move or end.
  Send(Finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, MouseActsAsOneTouch) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300));
  Input::BeginFrame();
  Touch t = Only();
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  // Mouse events carry pixels from the top, so 300 turns into 2000 - 300 = 1700.
  EXPECT_EQ(t.position, Vec2(100, 1700));
  EXPECT_EQ(Input::mousePosition, Vec2(100, 1700));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Send(MouseMotion(120, 300));
  Input::BeginFrame();
  EXPECT_EQ(Only().phase, TouchPhase::Moved);
  EXPECT_EQ(Only().deltaPosition, Vec2(20, 0));
  // The down edge lasts one frame, while the held state stays on until the button is released.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Send(MouseButton(SDL_MOUSEBUTTONUP, 120, 300));
  Input::BeginFrame();
  EXPECT_EQ(Only().phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Send(MouseMotion(500, 0));  // hovering moves the pointer, not a touch
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  // The top edge of the window, 0 for SDL, is 2000 for the game.
  EXPECT_EQ(Input::mousePosition, Vec2(500, 2000));
}

TEST_F(InputTest, ClickReportedAsTouchAndMouseCountsOnce) {
  // A real video driver reports a click as a touch of the mouse device first,
  // then as the mouse; a touch screen's fingers also come back as mouse events.
  Send(Finger(SDL_FINGERDOWN, 0, 0.1f, 0.15f, SDL_MOUSE_TOUCHID));
  // This is the same click as the touch before it, at the same point: 0.1 of 1000 is 100 and 0.15
  // of 2000 is 300 from the top. The pair must add one touch.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300));
  Send(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  // These two mouse events are SDL's echo of the real finger. They add no touch and do not move
  // the pointer, which stays at the click instead of going to 510.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 1000, SDL_TOUCH_MOUSEID));
  Send(MouseMotion(510, 1000, SDL_TOUCH_MOUSEID));
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 1700));
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(500, 1000));
  EXPECT_EQ(Input::mousePosition, Vec2(100, 1700));
}

TEST_F(InputTest, RightButtonIsNoTouch) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 10, 10, 0, SDL_BUTTON_RIGHT));
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // Down and up came before the same frame, so the up edge is held back one frame to keep both
  // visible.
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));  // a click within one frame still shows both edges
  // A button number that does not exist is simply not pressed; it raises no error.
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, FocusLossCancelsEveryTouch) {
  Send(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300));
  Input::BeginFrame();
  Send(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.5f));  // lands in the same frame as the focus loss
  Send(FocusLost());
  // Had this been taken, the touch would end normally, and the game could mistake the interruption
  // for a finished tap.
  Send(Finger(SDL_FINGERUP, 1, 0.1f, 0.5f));  // too late: already cancelled
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  // The new finger has to show its start first, so its cancel follows one frame later, when it is
  // the last touch left.
  EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Losing focus also releases the mouse button, with its up edge, as no real release may ever
  // arrive.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

struct KeyCase {
  SDL_Keycode sdl;
  KeyCode key;
};

class InputKeyTest : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(InputKeyTest, KeyIsDownInItsFrameOnly) {
  Send(Key(GetParam().sdl));
  Send(Key(GetParam().sdl, 1));  // auto-repeat is not a new press
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(GetParam().key));
  // A press must not show up under another key. Return therefore cannot be added to the table of
  // cases below.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  // A repeat in a later frame, while the key is held, must not bring the down state back either.
  Send(Key(GetParam().sdl, 1));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(GetParam().key));
}

// Two SDL keys lead to Escape: the keyboard key and the back key of Android devices.
INSTANTIATE_TEST_SUITE_P(Keys, InputKeyTest,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, KeyCode::Escape},
                                           KeyCase{SDLK_AC_BACK, KeyCode::Escape},
                                           KeyCase{SDLK_MENU, KeyCode::Menu},
                                           KeyCase{SDLK_SPACE, KeyCode::Space}, KeyCase{SDLK_a, KeyCode::A},
                                           KeyCase{SDLK_z, KeyCode::Z}, KeyCase{SDLK_1, KeyCode::Alpha1}));

TEST_F(InputTest, PushedFingerEventsComeBackAsTouches) {
  // The event queue needs SDL to be started; SDL_Init returns 0 on success.
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_Event down = Finger(SDL_FINGERDOWN, 77, 0.5f, 0.75f);
  SDL_Event up = Finger(SDL_FINGERUP, 77, 0.5f, 0.75f);
  // SDL copies the event into its queue, so the local variable is not tied to it afterwards.
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  SDL_PumpEvents();
  for (SDL_Event e; SDL_PollEvent(&e);) Send(e);
  Input::BeginFrame();
  EXPECT_EQ(Only().phase, TouchPhase::Began);
  // 0.5 of 1000 is 500, and 0.75 from the top leaves 0.25 of 2000, which is 500 as well.
  EXPECT_EQ(Only().position, Vec2(500, 500));
  Input::BeginFrame();
  EXPECT_EQ(Only().phase, TouchPhase::Ended);
  SDL_Quit();
}

TEST_F(InputTest, ScreenSizeMustBePositive) {
  // One bad side is enough: the height of 100 is valid, but a width of 0 is refused.
  EXPECT_THROW(Input::SetScreenSize(0, 100), std::invalid_argument);
}

}  // namespace
