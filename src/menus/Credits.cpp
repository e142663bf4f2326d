/*
 * Rolls two text blocks upwards at a steady speed and then returns to the main menu. The first
 * block's height decides when the roll is over, and the second moves along by the same step. Taps
 * are counted on the side: the first shows the skip hint and starts a timer that clears the count,
 * and a count of two leaves early. Both the end of the roll and the skip go through GoToMenu.
 */
#include "menus/Credits.h"

#include "audio/MusicPlay.h"
#include "localisation/World.h"
#include "menus/MenuLayout.h"
#include "platform/content/Visibility.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/SceneNames.h"
#include "state/ScreenShape.h"

namespace {
constexpr float kTallBlockShift = 0.965f;  // the blocks start a little higher on tall screens

UIRect* RectOfText(const ComponentRef<Text>& t) { return t ? t->GetComponent<UIRect>() : nullptr; }
}  // namespace

void Credits::Fields(FieldSet<Credits>& f) {
  f.Add("skip", &Credits::skip)
      .Add("text1", &Credits::text1)
      .Add("text2", &Credits::text2)
      .Add("minPos", &Credits::minPos)
      .Add("maxPos", &Credits::maxPos)
      .Add("speed", &Credits::speed)
      .Runtime("counter", &Credits::counter)
      .Runtime("startFinish", &Credits::startFinish)
      .Add("scrollView", &Credits::scrollView)
      .Add("top", &Credits::top)
      .Add("posTop", &Credits::posTop)
      .Add("bkg", &Credits::bkg)
      .Add("txtComingSoon", &Credits::txtComingSoon);
}

void Credits::Operations(OperationSet<Credits>& o) {
  // These names match the strings that Update passes to Invoke, so a rename has to be made in both
  // places.
  o.Add("GoToMenu", &Credits::GoToMenu).Add("ResetCounter", &Credits::ResetCounter);
}

void Credits::Start() {
  const auto& texts = World::Localisation();
  MenuLayout::SetText(txtComingSoon, texts.GetText("TXT_NEWLEVELS"));
  counter = 0;
  startFinish = false;
  if (Object* audio = SceneManager::Instance().Find("GameAudio"))
    if (auto* music = audio->GetComponent<MusicPlay>()) music->Play();
  MenuLayout::SetText(text2, texts.GetText("TXT_THANKS"));
  if (Text* label = SkipLabel()) label->text = texts.GetText("TXT_SKIP");
  FitTallScreen();
}

void Credits::FitTallScreen() {
  float r = Screen::Ratio();
  if (!ScreenShape::IsTall(r)) return;
  // The camera is fitted before the band is placed, because the band's position is converted from
  // world space below.
  MenuLayout::FitTallCamera(r);
  Camera* camera = Camera::Main();
  auto* canvas = GetComponent<UIRect>();
  auto* band = top ? top->GetComponent<UIRect>() : nullptr;
  if (camera && canvas && band && bkg) {
    // Half the background's height is its top edge when it is centred on y = 0: a height of 20
    // gives y = 10.
    Vec3 at{bkg->GetTransform().GetPosition().x, bkg->Bounds().Size().y / 2.0f, 0.0f};
    MenuLayout::SetLocalPosition(*band, MenuLayout::WorldToUISpace(*canvas, at));
    // The view is made twice as high as the band's offset: a band at 800 gives a height of 1600,
    // which reaches 800 up and down from its centre.
    if (UIRect* view = scrollView.get()) view->sizeDelta = {1080.0f, 2.0f * band->anchoredPosition.y};
  }
  // The factor pulls a height towards zero, which raises a block that starts below it: -1000
  // becomes -965.
  for (const auto* block : {&text1, &text2})
    if (UIRect* rect = RectOfText(*block)) rect->anchoredPosition.y *= kTallBlockShift;
}

// The hint's label: on the hint itself or on one of its children.
Text* Credits::SkipLabel() const {
  Object* hint = skip.get();
  if (!hint) return nullptr;
  if (auto* label = hint->GetComponent<Text>()) return label;
  for (Object* child : hint->Children())
    if (auto* label = child->GetComponent<Text>()) return label;
  return nullptr;
}

// A finger held down counts once, in the frame it lands, and two fingers landing in one frame
// count as one tap.
bool Credits::PointerWentDown() {
  for (const Touch& t : Input::Touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

void Credits::Update() {
  UIRect* first = RectOfText(text1);
  // Without text1 there is nothing to measure, so the way back is scheduled in the first frame.
  if (first && first->anchoredPosition.y < maxPos) {
    // Scaling by the frame time keeps the speed independent of the frame rate: 120 × 0.02 s moves
    // 2.4 pixels.
    float step = speed * Time::deltaTime;
    first->anchoredPosition.y += step;
    if (UIRect* second = RectOfText(text2)) second->anchoredPosition.y += step;
  } else if (!startFinish) {
    // The flag lets the return be scheduled once; otherwise each later frame would add another
    // call.
    startFinish = true;
    Invoke("GoToMenu", backDelay);
  }
  // Tested before this frame's tap is counted, so a second tap takes effect in the next Update.
  if (counter > 1) GoToMenu();
  if (PointerWentDown()) {
    counter += 1;
    Visibility::Show(skip, true);
    Invoke("ResetCounter", skipTime);
  }
}

void Credits::GoToMenu() { SceneManager::Instance().LoadScene(SceneName::mainMenu); }

void Credits::ResetCounter() {
  Visibility::Show(skip, false);
  counter = 0;
}
