/*
 * Builds a scrolling grid of buttons, one for each scene that can be started. Awake collects the
 * names, creates a button per name and sizes the content to the number of rows. A name's place in
 * the collected list fixes its row and column. Pressing a button runs StartScene, which stops the
 * menu music, sets the mode and level for level scenes and loads the scene.
 */
#include "menus/TemporaryLevelList.h"

#include <charconv>

#include "audio/ButtonClick.h"
#include "audio/MusicPlay.h"
#include "localisation/World.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/GameSettings.h"

void TemporaryLevelList::Fields(FieldSet<TemporaryLevelList>& f) {
  f.Add("content", &TemporaryLevelList::content)
      .Add("extraScenes", &TemporaryLevelList::extraScenes)
      .Add("columns", &TemporaryLevelList::columns)
      .Add("buttonHeight", &TemporaryLevelList::buttonHeight)
      .Add("spacing", &TemporaryLevelList::spacing)
      .Add("fontSize", &TemporaryLevelList::fontSize);
}

TemporaryLevelList::LevelEntry TemporaryLevelList::ParseLevel(std::string_view name) {
  return LevelScene::Parse(name);
}

std::string TemporaryLevelList::Label(std::string_view sceneName) {
  LevelEntry e = ParseLevel(sceneName);
  // A name that does not parse as a level is shown as it is; a co-op level 7 reads "Co-op 7" with
  // the fallback word.
  if (!e.isLevel) return std::string(sceneName);
  std::string word = e.coop ? World::TextOr("TXT_COOP", "Co-op") : World::TextOr("TXT_LEVEL", "Level");
  return word + " " + std::to_string(e.number);
}

std::vector<std::string> TemporaryLevelList::ListedScenes() const {
  std::vector<std::string> out;
  // Build-list scenes must be levels with a scene file; extra scenes need only the file and follow
  // after them. A name in both lists gets two buttons.
  for (const std::string& name : SceneManager::Instance().BuildList())
    if (ParseLevel(name).isLevel && SceneLoader::FindSceneFile(name)) out.push_back(name);
  for (const std::string& name : extraScenes)
    if (SceneLoader::FindSceneFile(name)) out.push_back(name);
  return out;
}

void TemporaryLevelList::StartScene(const std::string& sceneName) {
  ButtonClick::PlayOnSettings();
  if (MusicPlay::Instance) MusicPlay::Instance->Stop();
  LevelEntry e = ParseLevel(sceneName);
  // The settings are written before the load so that the new scene finds them. Other scenes leave
  // mode and level untouched.
  if (e.isLevel) {
    GameSettings::coopMode = e.coop;
    GameSettings::isEndless = false;
    GameSettings::curLevel = e.number;
  }
  SceneManager::Instance().LoadScene(sceneName);
}

void TemporaryLevelList::Awake() {
  Object* parent = content.get();
  if (!parent) {
    Log::Error("TemporaryLevelList has no content to fill");
    return;
  }
  std::vector<std::string> scenes = ListedScenes();
  for (size_t i = 0; i < scenes.size(); ++i) AddButton(*parent, scenes[i], static_cast<int>(i));
  // A column count of zero or less counts as one, which avoids a division by zero. AddButton
  // applies the same rule, and the two must agree.
  int cols = columns > 0 ? columns : 1;
  // Rounds up: 7 scenes in 3 columns give (7 + 2) / 3 = 3 rows. With height 100 and spacing 10 the
  // content becomes 10 + 3 * 110 = 340.
  int rows = (static_cast<int>(scenes.size()) + cols - 1) / cols;
  if (auto* rect = parent->GetComponent<UIRect>())
    rect->sizeDelta.y = spacing + static_cast<float>(rows) * (buttonHeight + spacing);
}

void TemporaryLevelList::Start() {
  // The list stands where the main menu will: it opens with the menu track.
  if (MusicPlay::Instance) MusicPlay::Instance->Play();
}

Object& TemporaryLevelList::AddButton(Object& parent, const std::string& sceneName, int index) {
  int cols = columns > 0 ? columns : 1;
  // In 3 columns, index 5 lands in row 1, column 2, so its anchors run from 2/3 to 1 of the width.
  int row = index / cols;
  int col = index % cols;
  Object& button = parent.GetScene().CreateObject("btn" + sceneName, &parent);
  auto* rect = button.AddComponent<UIRect>();
  // Columns share the width: anchors split it, the spacing is taken off each side.
  float left = static_cast<float>(col) / static_cast<float>(cols);
  float right = static_cast<float>(col + 1) / static_cast<float>(cols);
  rect->anchorMin = {left, 1.0f};
  rect->anchorMax = {right, 1.0f};
  rect->pivot = {0.5f, 1.0f};
  rect->sizeDelta = {-spacing, buttonHeight};
  // The top edge hangs below the parent's top: row 1 with height 100 and spacing 10 sits at -10 -
  // 110 = -120.
  rect->anchoredPosition = {0.0f, -spacing - static_cast<float>(row) * (buttonHeight + spacing)};
  auto* image = button.AddComponent<Image>();
  image->sprite.name = "button_wide";
  auto* press = button.AddComponent<Button>();
  // The name is captured by value, because the list it came from is gone once Awake returns.
  press->onClick = [sceneName] { StartScene(sceneName); };

  Object& label = parent.GetScene().CreateObject("txtLevel", &button);
  auto* labelRect = label.AddComponent<UIRect>();
  labelRect->anchorMin = {0.0f, 0.0f};
  labelRect->anchorMax = {1.0f, 1.0f};
  labelRect->sizeDelta = {-30.0f, -30.0f};
  labelRect->anchoredPosition = {0.0f, 6.0f};  // the sprite's face sits above its lower rim
  auto* text = label.AddComponent<Text>();
  text->text = Label(sceneName);
  text->fontSize = fontSize;
  text->bestFit = true;
  text->maxSize = fontSize;
  // Best fit may shrink a long name to half the font size, but no further.
  text->minSize = fontSize / 2;
  text->alignment = TextAnchor::MiddleCenter;
  // Keeps the label from catching the press meant for the button beneath it.
  text->raycastTarget = false;
  auto* shadow = label.AddComponent<Shadow>();
  shadow->effectDistance = {0.0f, -4.0f};
  shadow->effectColor = Color{0.15f, 0.19f, 0.28f, 0.6f};
  return button;
}
