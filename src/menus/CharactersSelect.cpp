/*
 * Runs the character menu: three role tabs, and a list of looks from which each role has its own
 * choice. playerType is the shared state; it decides which GameSettings variable, save key,
 * colours and picture are used. A tab click changes the role and redraws everything, while a look
 * click stores the code for the current role and redraws only the texts and look buttons. Start
 * binds the buttons and places the title but draws no selection; that is the work of Refresh and
 * RefreshText.
 */
#include "menus/CharactersSelect.h"

#include "audio/ButtonClick.h"
#include "localisation/World.h"
#include "menus/MenuLayout.h"
#include "platform/content/Visibility.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"
#include "state/ScreenShape.h"

namespace {
// An image alpha of 1 gives the current tab's label an alpha of 0.6.
constexpr float kCurrentTabLabelFade = 0.4f;  // the current tab's label is this much fainter than its image

int RoleIndex(CharactersSelect::PlayerType role) { return static_cast<int>(role); }
// An enum can hold a value outside its enumerators. This check is what lets the callers
// dereference CodeOf and index by role without a null or negative case.
bool KnownRole(CharactersSelect::PlayerType role) { return RoleIndex(role) >= 0 && RoleIndex(role) <= 2; }
}  // namespace

void CharactersSelect::Fields(FieldSet<CharactersSelect>& f) {
  f.Add("backButton", &CharactersSelect::backButton)
      .Add("pButton", &CharactersSelect::pButton)
      .Add("p1Button", &CharactersSelect::p1Button)
      .Add("p2Button", &CharactersSelect::p2Button)
      .Add("pText", &CharactersSelect::pText)
      .Add("p1Text", &CharactersSelect::p1Text)
      .Add("p2Text", &CharactersSelect::p2Text)
      .Add("skinButtons", &CharactersSelect::skinButtons)
      .Add("buttonText", &CharactersSelect::buttonText)
      .Add("mainMenu", &CharactersSelect::mainMenu)
      .Add("text", &CharactersSelect::text)
      .Add("bar", &CharactersSelect::bar)
      .Add("standardPlayer", &CharactersSelect::standardPlayer)
      .Add("imgSPlayer", &CharactersSelect::imgSPlayer)
      .Runtime("playerType", &CharactersSelect::playerType)
      .Add("alphaColor", &CharactersSelect::alphaColor)
      .Add("activatedColor", &CharactersSelect::activatedColor)
      .Add("pColor", &CharactersSelect::pColor)
      .Add("pActivatedColor", &CharactersSelect::pActivatedColor)
      .Add("playerColor", &CharactersSelect::playerColor)
      .Add("shadowColor", &CharactersSelect::shadowColor)
      .Add("posTop", &CharactersSelect::posTop)
      .Add("selectImage", &CharactersSelect::selectImage);
}

void CharactersSelect::Start() {
  BindButtons();
  PinTitle();
}

void CharactersSelect::BindButtons() {
  ButtonBinding::Bind(backButton, this, &CharactersSelect::TaskOnClickBack);
  ButtonBinding::Bind(pButton, this, &CharactersSelect::TaskOnClickP);
  ButtonBinding::Bind(p1Button, this, &CharactersSelect::TaskOnClickP1);
  ButtonBinding::Bind(p2Button, this, &CharactersSelect::TaskOnClickP2);
  // The position in this table is the look code: entry k must choose code k, because RefreshText
  // compares the stored code with the button's index.
  void (CharactersSelect::*const ops[lookCount])() = {
      &CharactersSelect::TaskOnClickSkin000, &CharactersSelect::TaskOnClickSkin001,
      &CharactersSelect::TaskOnClickSkin002, &CharactersSelect::TaskOnClickSkin003,
      &CharactersSelect::TaskOnClickSkin004, &CharactersSelect::TaskOnClickSkin005};
  // Bounded by both the list and the table, so a scene with fewer buttons works and surplus
  // buttons stay unbound.
  for (size_t k = 0; k < skinButtons.size() && k < lookCount; ++k) {
    auto op = ops[k];
    ButtonBinding::Bind(skinButtons[k], this, op);
  }
}

// Moves the title on tall screens only. If the camera, canvas, title or marker is missing, the
// title keeps the position it has.
void CharactersSelect::PinTitle() {
  if (!ScreenShape::IsTall(Screen::Ratio())) return;
  Camera* camera = Camera::Main();
  auto* canvas = GetComponent<UIRect>();
  auto* rect = text ? text->GetComponent<UIRect>() : nullptr;
  if (!camera || !canvas || !rect || !posTop) return;
  Vec3 marker = posTop->transform.GetPosition();
  // Halfway between the marker and a height one unit below the orthographic size: size 8 and
  // marker height 5 give (8 + 5 - 1) / 2 = 6.
  Vec3 at{marker.x, (camera->orthographicSize + marker.y - 1.0f) / 2.0f, 0.0f};
  MenuLayout::SetLocalPosition(*rect, MenuLayout::WorldToUISpace(*canvas, at));
}

void CharactersSelect::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) TaskOnClickBack();
}

// Returns the address of the role's variable, so that reading in RefreshText and writing in
// ChooseLook share one mapping. Null for a value outside the enumeration; callers check KnownRole
// first.
int* CharactersSelect::CodeOf(PlayerType role) {
  switch (role) {
    case PlayerType::Player:
      return &GameSettings::curChar;
    case PlayerType::Player1:
      return &GameSettings::curChar1;
    case PlayerType::Player2:
      return &GameSettings::curChar2;
  }
  return nullptr;
}

// Must stay paired with CodeOf: a mismatch would save one role's look under another role's key.
const char* CharactersSelect::SaveKeyOf(PlayerType role) {
  switch (role) {
    case PlayerType::Player:
      return SaveKeys::player;
    case PlayerType::Player1:
      return SaveKeys::player1;
    case PlayerType::Player2:
      return SaveKeys::player2;
  }
  return nullptr;
}

// The image takes the whole colour, but the label only its alpha, keeping its own hue. The current
// tab is made non-interactable, the others clickable again, so this has to run for all three tabs
// after a role change.
void CharactersSelect::ShowTab(const Ref<Button>& tab, const Ref<Text>& label, bool current) {
  const Color& look = current ? pActivatedColor : pColor;
  if (Text* t = label.get()) t->color.a = current ? look.a - kCurrentTabLabelFade : look.a;
  if (Button* b = tab.get()) {
    if (auto* image = b->GetComponent<Image>()) image->color = look;
    b->interactable = !current;
  }
}

void CharactersSelect::Refresh() {
  if (!KnownRole(playerType)) return;
  int r = RoleIndex(playerType);
  ShowTab(pButton, pText, r == 0);
  ShowTab(p1Button, p1Text, r == 1);
  ShowTab(p2Button, p2Text, r == 2);
  // A role without an entry in standardPlayer leaves the previous picture showing.
  if (Image* picture = imgSPlayer.get())
    if (static_cast<size_t>(r) < standardPlayer.size()) picture->sprite = standardPlayer[r];
}

// Sets the title and tab labels before the role check, so they are translated even when the role
// is unknown; the look list needs a valid role.
void CharactersSelect::RefreshText() {
  const auto& texts = World::Localisation();
  MenuLayout::SetText(text, texts.GetText("TXT_CHARACTERS"));
  MenuLayout::SetText(pText, texts.GetText("TXT_PL"));
  MenuLayout::SetText(p1Text, texts.GetText("TXT_PL1"));
  MenuLayout::SetText(p2Text, texts.GetText("TXT_PL2"));
  if (!KnownRole(playerType)) return;
  int r = RoleIndex(playerType);
  int code = *CodeOf(playerType);
  // A stored code that matches no button leaves every look selectable and the marker where it was.
  for (int k = 0; k < lookCount && static_cast<size_t>(k) < skinButtons.size(); ++k) {
    bool chosen = code == k;
    if (Button* b = skinButtons[k].get()) {
      if (auto* image = b->GetComponent<Image>()) image->color = chosen ? activatedColor : alphaColor;
      // The look in use cannot be chosen again; the others are re-enabled here, which frees the
      // button of the previous choice.
      b->interactable = !chosen;
    }
    if (static_cast<size_t>(k) < buttonText.size())
      if (Text* label = buttonText[k].get()) {
        label->text = texts.GetText(chosen ? "TXT_SELECTED" : "TXT_SELECT");
        label->bestFit = true;
      }
    // The marker moves down one pitch per look: code 0 sits at markerTop, code 2 two pitches below
    // it.
    if (chosen)
      if (UIRect* marker = selectImage.get()) marker->anchoredPosition = {0.0f, markerTop - markerPitch * k};
  }
  // Only the first look's label and its shadow take the role's colours. The colour lists may be
  // shorter than the number of roles; the label then keeps its colour.
  if (buttonText.empty()) return;
  if (Text* label = buttonText[0].get()) {
    if (static_cast<size_t>(r) < playerColor.size()) label->color = playerColor[r];
    if (auto* shadow = label->GetComponent<Shadow>())
      if (static_cast<size_t>(r) < shadowColor.size()) shadow->effectColor = shadowColor[r];
  }
}

// The code must be stored before RefreshText, which reads it back to mark the choice. With an
// unknown role nothing is stored, but the click still sounds.
void CharactersSelect::ChooseLook(int code) {
  if (KnownRole(playerType)) {
    *CodeOf(playerType) = code;
    PreferenceStore::Instance().SetInt(SaveKeyOf(playerType), code);
  }
  ButtonClick::PlayOnSettings();
  RefreshText();
}

// The role has to be set before the two redraws, which read it. If Player has look 1 and Player1
// look 4, choosing Player1 moves the marker from 1 to 4 without changing either code.
void CharactersSelect::ChooseRole(PlayerType role) {
  ButtonClick::PlayOnSettings();
  playerType = role;
  Refresh();
  RefreshText();
}

void CharactersSelect::TaskOnClickP() { ChooseRole(PlayerType::Player); }
void CharactersSelect::TaskOnClickP1() { ChooseRole(PlayerType::Player1); }
void CharactersSelect::TaskOnClickP2() { ChooseRole(PlayerType::Player2); }
// The bound methods take no argument, so each look button needs its own method to carry its code.
void CharactersSelect::TaskOnClickSkin000() { ChooseLook(0); }
void CharactersSelect::TaskOnClickSkin001() { ChooseLook(1); }
void CharactersSelect::TaskOnClickSkin002() { ChooseLook(2); }
void CharactersSelect::TaskOnClickSkin003() { ChooseLook(3); }
void CharactersSelect::TaskOnClickSkin004() { ChooseLook(4); }
void CharactersSelect::TaskOnClickSkin005() { ChooseLook(5); }

// Also reached through Escape. The main menu is shown before this screen's own object is switched
// off.
void CharactersSelect::TaskOnClickBack() {
  ButtonClick::PlayOnSettings();
  Visibility::Show(mainMenu, true);
  GetObject().SetActive(false);
}
