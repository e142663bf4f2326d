/*
 * Wires the two mode buttons of a small hub to the single-player and co-op level panels. Awake
 * fits the view to tall screens, attaches the handlers and fills the labels, which Update then
 * keeps current. A press sets the mode flags in GameSettings before its panel is prepared, and
 * hides the hub last.
 */
#include "menus/TemporaryHub.h"

#include "audio/ButtonClick.h"
#include "localisation/World.h"
#include "menus/LevelSelect.h"
#include "menus/MenuLayout.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "state/GameSettings.h"

namespace {
// Null for an empty reference or an object without a LevelSelect; the handlers then skip the
// panel's preparation.
LevelSelect* PanelOf(const ObjectRef& o) { return o ? o->GetComponent<LevelSelect>() : nullptr; }

void SetMatch(Object* o, float weight) {
  if (auto* canvas = o ? o->GetComponent<Canvas>() : nullptr) canvas->matchWidthOrHeight = weight;
}
}  // namespace

void TemporaryHub::Fields(FieldSet<TemporaryHub>& f) {
  f.Add("singleplayerButton", &TemporaryHub::singleplayerButton)
      .Add("coopButton", &TemporaryHub::coopButton)
      .Add("singleplayerText", &TemporaryHub::singleplayerText)
      .Add("coopText", &TemporaryHub::coopText)
      .Add("levelSelect", &TemporaryHub::levelSelect)
      .Add("levelCoopSelect", &TemporaryHub::levelCoopSelect);
}

void TemporaryHub::Awake() {
  FitTallScreen();
  // The handler holds a bare pointer to this hub, so the hub must live as long as the button can
  // be pressed.
  if (Button* b = singleplayerButton.get()) b->onClick = [this] { TaskOnClickSingleplayer(); };
  if (Button* b = coopButton.get()) b->onClick = [this] { TaskOnClickCoop(); };
  RefreshText();
}

// Tall screens see more of the world and scale the panels between width and height.
void TemporaryHub::FitTallScreen() {
  float size = MenuLayout::TallCameraSize(Screen::Ratio());
  // Zero means the screen is not tall, and camera and canvases keep the values of the scene.
  if (size == 0.0f) return;
  if (Camera* camera = Camera::Main()) camera->orthographicSize = size;
  // The level panels get the weight now, along with the hub, so they already fit when a button
  // opens them.
  for (Object* o : {&GetObject(), levelSelect.get(), levelCoopSelect.get()}) SetMatch(o, 0.8f);
}

// Looking the words up each frame lets a change of language reach the labels without a
// notification.
void TemporaryHub::Update() { RefreshText(); }

void TemporaryHub::RefreshText() {
  if (Text* t = singleplayerText.get()) t->text = World::TextOr("TXT_SINGLEPLAYER", "Single-Player");
  if (Text* t = coopText.get()) t->text = World::TextOr("TXT_COOP", "Co-Op");
}

void TemporaryHub::TaskOnClickSingleplayer() {
  ButtonClick::PlayOnSettings();
  GameSettings::coopMode = false;
  GameSettings::isEndless = false;
  MenuLayout::Show(levelSelect, true);
  if (LevelSelect* panel = PanelOf(levelSelect)) {
    panel->page = LevelSelect::PageOf(GameSettings::levelSP);
    panel->PlaceButtons();
  }
  GetObject().SetActive(false);
}

void TemporaryHub::TaskOnClickCoop() {
  ButtonClick::PlayOnSettings();
  GameSettings::coopMode = true;
  GameSettings::isEndless = false;
  MenuLayout::Show(levelCoopSelect, true);
  if (LevelSelect* panel = PanelOf(levelCoopSelect)) {
    panel->lockScrollbar = true;
    panel->TimeUnlock();
    panel->PlaceButtons();
  }
  GetObject().SetActive(false);
}
