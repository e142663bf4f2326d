#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../scenes/SceneTestSupport.h"
#include "menus/LevelButton.h"
#include "menus/LevelSelect.h"
#include "menus/MainMenu.h"
#include "platform/engine/Application.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/GameSettings.h"
#include "state/SceneNames.h"

// The main-menu scene with the hub's mode buttons opening the level panels.
class LevelSelectScene : public SceneTest {
 protected:
  void TearDown() override {
    Screen::width = 1080;
    Screen::height = 1920;
    Application::SetRefreshRateOverride(0.0);
    SceneTest::TearDown();
  }

  // Screen size first: the hub and the panels read the ratio when they start.
  // `levelSP` is the progress the menu finds when it starts (0: what the store says).
  void OpenMenu(int width = 1080, int height = 1920, int levelSP = 0) {
    Screen::width = width;
    Screen::height = height;
    Bootstrap("MainMenu");
    GameSettings::language = Language::English;  // a second start in one test keeps no saved language
    if (levelSP > 0) GameSettings::levelSP = levelSP;
    Load("MainMenu");
    RunFrames(1);
  }
  // Opens a panel through its hub button and lets its set-up run.
  LevelSelect& OpenSingle(int levelSP) {
    GameSettings::levelSP = levelSP;
    Click("UI/SinglePlayerButton");
    RunFrames(1);
    return Panel("LevelSelect");
  }
  LevelSelect& OpenCoop(int levelCP) {
    GameSettings::levelCP = levelCP;
    Click("UI/CoopButton");
    RunFrames(1);
    return Panel("LevelCoopSelect");
  }

  LevelSelect& Panel(const char* name) { return *FindPath(name)->GetComponent<LevelSelect>(); }
  void Click(const std::string& path) { FindPath(path)->GetComponent<Button>()->Click(); }
  void Click(const ComponentRef<Button>& b) { b->Click(); }
  void PressKey(KeyCode key) {
    InputEvent e = InputEvent::Make(InputEventKind::Key);
    e.key = key;
    Input::Feed(e);
    RunFrames(1);
  }

  // Level buttons of the open panel, by index.
  Object& LevelButtonObject(int i) { return *Find(LevelSelect::ButtonName(i)); }
  std::string Label(int i) { return LevelButtonObject(i).FindChild("txtLevel")->GetComponent<Text>()->text; }
  bool Clickable(int i) { return LevelButtonObject(i).GetComponent<Button>()->interactable; }
  LevelButton& Data(int i) { return *LevelButtonObject(i).GetComponent<LevelButton>(); }

  // How far the list has scrolled: 0 at its top.
  static float Scrolled(const LevelSelect& panel) {
    return panel.scrollRect->content->GetComponent<UIRect>()->anchoredPosition.y;
  }
  // Screen pixels from the view's centre to button i's centre.
  Vec2 OffCentre(const LevelSelect& panel, int i) {
    return LevelButtonObject(i).GetComponent<UIRect>()->Rect().Center() -
           panel.scrollRect->GetComponent<UIRect>()->Rect().Center();
  }
};
