/*
 * Gates the game behind an agreement to the terms. Set-up loads the four web addresses, adapts
 * camera and canvas to tall screens, wires the three buttons and fills the labels. From then on
 * the screen just reacts to presses: two of them open a page in the language in use, and accepting
 * records the consent and moves on to the main menu.
 */
#include "menus/ConfirmMenu.h"

#include "localisation/World.h"
#include "menus/MenuLayout.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "state/ContentSettings.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

// Index i here, in labelFallbacks and in texts means the same label, so the three orders have to
// change together.
const std::array<const char*, ConfirmMenu::textCount> ConfirmMenu::labelIds = {
    "TXT_TERMSOFUSE", "TXT_CONFIRMTEXT", "TXT_ACCEPT", "TXT_TERMSOFSERVICE", "TXT_PRIVACYPOLICY2"};
const std::array<const char*, ConfirmMenu::textCount> ConfirmMenu::labelFallbacks = {
    "Terms Of Service",
    "To continue playing, you need to confirm that you agree to our Terms & Conditions and have read our "
    "Privacy Policy.",
    "Accept", "Terms & Conditions", "Privacy Policy"};

void ConfirmMenu::Fields(FieldSet<ConfirmMenu>& f) {
  f.Add("buttons", &ConfirmMenu::buttons)
      .Add("texts", &ConfirmMenu::texts)
      .Runtime("termsUrlGerman", &ConfirmMenu::termsUrlGerman)
      .Runtime("termsUrlEnglish", &ConfirmMenu::termsUrlEnglish)
      .Runtime("privacyUrlGerman", &ConfirmMenu::privacyUrlGerman)
      .Runtime("privacyUrlEnglish", &ConfirmMenu::privacyUrlEnglish);
}

void ConfirmMenu::Awake() {
  ReadAddresses();
  FitTallScreen();
  BindButtons();
  SetLabels();
}

void ConfirmMenu::FitTallScreen() {
  // A size of 0 means the scene keeps its own camera and canvas settings.
  float size = MenuLayout::TallCameraSize(Screen::Ratio());
  if (size == 0.0f) return;
  if (Object* cameraObject = SceneManager::Instance().Find("Main Camera"))
    if (auto* camera = cameraObject->GetComponent<Camera>()) camera->orthographicSize = size;
  if (Canvas* canvas = Canvas::Of(GetObject())) canvas->matchWidthOrHeight = 0.0f;
}

void ConfirmMenu::BindButtons() {
  // With a wrong count no button is bound at all, so a press can't reach the wrong action.
  if (buttons.size() != buttonCount) {
    Log::Error("ConfirmMenu needs 3 buttons, has " + std::to_string(buttons.size()));
    return;
  }
  ButtonBinding::Bind(buttons[0], this, &ConfirmMenu::TaskOnClickConfirm);
  ButtonBinding::Bind(buttons[1], this, &ConfirmMenu::TaskOnClickTerms);
  ButtonBinding::Bind(buttons[2], this, &ConfirmMenu::TaskOnClickPrivacy);
}

void ConfirmMenu::SetLabels() {
  // A wrong count is logged but not fatal: with 3 texts labels 0 to 2 are filled, with 7 the last
  // two keep what they had.
  if (texts.size() != textCount) Log::Error("ConfirmMenu needs 5 texts, has " + std::to_string(texts.size()));
  for (size_t i = 0; i < texts.size() && i < textCount; ++i) {
    texts[i]->text = World::TextOr(labelIds[i], labelFallbacks[i]);
  }
}

void ConfirmMenu::ReadAddresses() {
  ContentSettings settings = ContentSettings::ReadDefault();
  termsUrlGerman = settings.GetString("termsUrlGerman");
  termsUrlEnglish = settings.GetString("termsUrlEnglish");
  privacyUrlGerman = settings.GetString("privacyUrlGerman");
  privacyUrlEnglish = settings.GetString("privacyUrlEnglish");
}

void ConfirmMenu::TaskOnClickConfirm() {
  // The consent is stored before the scene change that ends this screen.
  PreferenceStore::Instance().SetString(SaveKeys::confirmed, SaveKeys::yes);
  SceneManager::Instance().LoadScene("MainMenu");
}

void ConfirmMenu::TaskOnClickTerms() {
  // The language is read at the press; any language but German gets the English page.
  Application::OpenURL(GameSettings::language == Language::German ? termsUrlGerman : termsUrlEnglish);
}

void ConfirmMenu::TaskOnClickPrivacy() {
  Application::OpenURL(GameSettings::language == Language::German ? privacyUrlGerman : privacyUrlEnglish);
}
