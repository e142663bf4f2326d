// The per-frame services of the settings object: the screenshot key in every
// scene, the start screen's logo fade and the frame-time read-out.
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Graphic.h"
#include "state/FrameTimeOverlay.h"
#include "state/GameSettings.h"
#include "state/SceneNames.h"
#include "state/SaveKeys.h"
#include "state/ScreenshotKey.h"

namespace {
constexpr float logoHold = 2.0f;  // seconds the logo stays opaque

// What hangs below a faded object (the maker's mark under the company name) fades with it.
void Tint(Object* o, Color color) {
  if (!o) return;  // absent, or gone with a start screen that was loaded again
  if (auto* graphic = o->GetComponent<Graphic>())
    graphic->color = color;
  else if (auto* sprite = o->GetComponent<SpriteRenderer>())
    sprite->color = color;
  for (Object* child : o->Children()) Tint(child, color);
}
}  // namespace

void GameSettings::FindStartScreenObjects() {
  SceneManager& scenes = SceneManager::Instance();
  logo = scenes.Find("Logo");
  text1 = scenes.Find("CompanyText1");
  text2 = scenes.Find("CompanyText2");
  if (!logo || !text1) Log::Error("the start screen lacks \"Logo\" or \"CompanyText1\"");
}

void GameSettings::ApplyColor() {
  Tint(logo.Get(), color);
  Tint(text1.Get(), color);
  Tint(text2.Get(), color);
}

const char* GameSettings::SceneAfterLogo() {
  bool confirmed = PreferenceStore::Instance().GetString(SaveKeys::confirmed) == SaveKeys::yes;
  return confirmed ? SceneName::mainMenu : SceneName::terms;
}

void GameSettings::Update() {
  if (Input::GetKeyDown(KeyCode::Space)) ScreenshotKey::Capture();
  if (SceneManager::Instance().ActiveName() == SceneName::startscreen)
    FadeLogo();
  else
    logo = text1 = text2 = ObjectHandle();  // they went with the start screen
  if (showFPS) deltaTime = FrameTimeOverlay::Smooth(deltaTime, Time::deltaTime);
}

void GameSettings::FadeLogo() {
  if (showLogo) {
    if (alpha > 1.0f) {
      // Scheduling again during the hold changes nothing: VanishLogo only clears a flag.
      Invoke("VanishLogo", logoHold);
      alpha = 1.0f;
    } else {
      color.a = alpha;
      alpha += showSpeed * Time::deltaTime;
      ApplyColor();
    }
    return;
  }
  alpha -= showSpeed * Time::deltaTime;
  color.a = alpha;
  ApplyColor();
  if (alpha < 0.0f) {
    alpha = 0.0f;
    color.a = 0.0f;
    ApplyColor();
    SceneManager::Instance().LoadScene(SceneAfterLogo());
  }
}

void GameSettings::OnGUI(Overlay& overlay) {
  if (showFPS) FrameTimeOverlay::Draw(overlay, deltaTime, Screen::width, Screen::height);
}
