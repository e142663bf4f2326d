/*
 * Fills the level list and keeps it scrolled to the player's current level. A fixed set of scene
 * buttons is found by name and reused: PlaceButtons gives them position, text and level for the
 * current mode and page, then moves the content and starts the timed hold. LockScrollbar can also
 * run alone each frame, because it works out its target from the saved progress and not from the
 * page shown.
 */
#include <algorithm>
#include <cmath>

#include "localisation/World.h"
#include "menus/LevelButton.h"
#include "menus/LevelSelect.h"
#include "menus/MenuLayout.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/GameSettings.h"
#include "state/SceneNames.h"

namespace {
constexpr float kButtonX = 531.5f;       // reference pixels from the list's left edge
constexpr float kButtonPitch = 160.0f;   // reference pixels between buttons
constexpr float kFirstButtonY = 114.0f;  // reference pixels below the list's top
constexpr Color kOpenTile{1.0f, 1.0f, 1.0f, 0.39f};
constexpr Color kClosedTile{1.0f, 1.0f, 1.0f, 0.6f};

std::string RawText(const char* id) { return World::Localisation().GetText(id); }

void SetLabel(Object& button, const std::string& label) {
  if (Object* child = button.FindChild("txtLevel"))
    if (auto* t = child->GetComponent<Text>()) t->text = label;
}

void SetTile(Object& button, Color color, bool clickable) {
  if (auto* image = button.GetComponent<Image>()) image->color = color;
  // This also drives the lock picture, since LockBadge shows its image while the button cannot be
  // pressed.
  if (auto* b = button.GetComponent<Button>()) b->interactable = clickable;
}

// Locked buttons receive their level too; it is the interactable flag that keeps them from
// starting it.
void SetLevel(Object& button, int nr, bool coop) {
  if (auto* lb = button.GetComponent<LevelButton>()) {
    lb->nr = nr;
    lb->level = LevelScene::Name(nr, coop);
  }
}
}  // namespace

int LevelSelect::PageOf(int levelSP) {
  // Caps the pages: 501 and 750 both give page 6. Below that, taking 1 off first keeps round
  // hundreds on their own page: 200 gives 199 / 100 + 1 = 2, and 201 gives 3.
  if (levelSP > 5 * pageSize) return lastPage;
  return levelSP <= pageSize ? 1 : (levelSP - 1) / pageSize + 1;
}

int LevelSelect::ProgressPercent(int level, int levels) {
  // The current level does not count as done, so level 1 gives 0. Level 2 of 40 gives 2.5, which
  // rounds to 2. The number of levels must not be 0.
  float p = static_cast<float>(level - 1) / static_cast<float>(levels) * 100.0f;
  return static_cast<int>(std::nearbyint(p));  // the default rounding mode: halves go to even
}

std::string LevelSelect::ButtonName(int index) { return "btnLevel (" + std::to_string(index) + ")"; }

void LevelSelect::PlaceButtons() {
  ChooseCounter(false);
  bool coop = GameSettings::coopMode;
  int percent = coop ? ProgressPercent(GameSettings::levelCP, coopLevels)
                     : ProgressPercent(GameSettings::levelSP, currentLevel);
  // Both counters are written, so the text is right whichever of them the screen shape shows.
  for (const Ref<Text>* counter : {&counter1, &counter2})
    if (Text* t = counter->get()) t->text = std::to_string(percent) + "%";
  if (Text* title = text.get())
    title->text = coop ? RawText("TXT_COOP") : World::TextOr("TXT_SINGLEPLAYER", "Single-Player");

  int count = coop ? coopLevels : pageSize;
  for (int i = 0; i < count; ++i) {
    Object* button = SceneManager::Instance().Find(ButtonName(i));
    if (!button) {
      Log::Error("Level selection misses its button \"" + ButtonName(i) + "\"");
      continue;
    }
    // Positions run downwards: button 0 lies at y -114 and button 2 at -160 * 2 - 114 = -434.
    if (auto* rect = button->GetComponent<UIRect>())
      MenuLayout::SetLocalPosition(*rect, {kButtonX, -kButtonPitch * static_cast<float>(i) - kFirstButtonY});
    if (coop)
      PlaceCoopButton(*button, i);
    else
      PlaceSinglePlayerButton(*button, i);
  }
  ShowPage();
  // Moves the list at once instead of waiting for the next Update. It reads a button's position,
  // so it must follow the loop that places them.
  LockScrollbar();
  lockScrollbar = true;
  // A new placement holds the list for the full time again.
  TimeUnlock();
}

void LevelSelect::PlaceSinglePlayerButton(Object& button, int i) const {
  // Index 4 on page 3 is level 100 * 2 + 4 + 1 = 205.
  int n = pageSize * (page - 1) + i + 1;
  int real = page < lastPage ? pageSize : currentLevel - 5 * pageSize;
  // With 510 levels, page 6 has 510 - 500 = 10 real buttons, and index 10 is the first one closed
  // here. These buttons keep the level of an earlier page, so they must not be clickable.
  if (i >= real) {
    SetNumber(button, "");
    SetLabel(button, World::TextOr("TXT_COMINGSOON", "Coming soon..."));
    SetTile(button, kClosedTile, false);
    return;
  }
  // The level equal to levelSP is the next one to play and counts as open; levelCount limits how
  // far progress can unlock.
  bool open = n <= std::min(GameSettings::levelSP, levelCount);
  std::string number = std::to_string(n);
  SetLabel(button, open ? World::TextOr("TXT_LEVEL", "Level") + " " + number
                        : World::TextOr("TXT_LOCKED", "Locked!"));
  SetTile(button, open ? kOpenTile : kClosedTile, open);
  SetNumber(button, open ? "" : number);
  SetLevel(button, n, false);
}

void LevelSelect::SetNumber(Object& button, const std::string& number) {
  if (Object* child = button.FindChild("txtNumber"))
    if (auto* t = child->GetComponent<Text>()) t->text = number;
}

void LevelSelect::PlaceCoopButton(Object& button, int i) const {
  int n = i + 1;
  if (n <= std::min(GameSettings::levelCP, coopLevels)) {
    SetNumber(button, "");
    SetLabel(button, RawText("TXT_LEVEL") + " " + std::to_string(n));
  } else {
    SetNumber(button, std::to_string(n));
    SetLabel(button, RawText("TXT_LOCKED"));
    SetTile(button, kClosedTile, false);
  }
  SetLevel(button, n, true);
}

void LevelSelect::LockScrollbar() {
  int k = 0;
  if (GameSettings::coopMode) {
    k = std::min(GameSettings::levelCP - 1, coopLevels - 1);
  } else {
    int level = GameSettings::levelSP;
    if (level > pageSize && level <= 5 * pageSize) Log::Info("LockScrollbar wird augelöst!!!!");
    // The index within the level's own page: level 205 is on page 3, so k = 205 - 200 - 1 = 4.
    // Level 650 would give 149 and is cut to 99, the last button.
    k = std::min(level - pageSize * (PageOf(level) - 1) - 1, pageSize - 1);
  }
  k = std::max(k, 0);  // a counter below 1 holds the list at its top
  Object* button = SceneManager::Instance().Find(ButtonName(k));
  ScrollView* view = scrollRect.get();
  Object* content = view ? view->content.get() : nullptr;
  auto* child = button ? button->GetComponent<UIRect>() : nullptr;
  auto* contentRect = content ? content->GetComponent<UIRect>() : nullptr;
  // The list stays where it is if a piece is missing. contentRect can only be set when view is, so
  // view may be dereferenced below.
  if (!child || !contentRect) return;
  MenuLayout::SetLocalPosition(*contentRect, GetSnapToPositionToBringChildIntoView(*view, *child));
}

// The content's parent is the viewport. Layout is computed on demand here, so
// there is nothing to bring up to date before reading positions.
Vec2 LevelSelect::GetSnapToPositionToBringChildIntoView(const ScrollView& instance,
                                                        const UIRect& child) const {
  Object* content = instance.content.get();
  Object* viewportObject = content ? content->Parent() : nullptr;
  auto* viewport = viewportObject ? viewportObject->GetComponent<UIRect>() : nullptr;
  Vec2 viewportAt = viewport ? MenuLayout::LocalPosition(*viewport) : Vec2{};
  Vec2 childAt = MenuLayout::LocalPosition(child);
  // The content moves opposite to the child: with the viewport at y 0 and the child at -434, the
  // content goes to 434.
  return {0.0f - (viewportAt.x + childAt.x), 0.0f - (viewportAt.y + childAt.y)};
}
