/*
 * Runs the shop panel: it decides from the network date whether the daily reward is due, pays it
 * out and counts the shown balance up to the real one. Start binds the buttons and makes the first
 * date check; Update repeats that check until the network has answered, then leaves it alone.
 * GameSettings::dailyReward and GameSettings::coins hold the real state and are mirrored in the
 * preference store, while curCoins is only the number on display and trails behind the coins.
 */
#include "menus/ShopMenu.h"

#include <algorithm>

#include "audio/ButtonClick.h"
#include "localisation/World.h"
#include "menus/MenuLayout.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "services/OnlineTime.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"
#include "state/ScreenShape.h"

namespace {
constexpr float kShopMinDistance = 30.0f;
constexpr float kTickLoudness = 0.8f;

float SfxShare() { return GameSettings::SfxVolume(1.0f); }

// Null for an index past the end as well as for an empty entry, so a scene with fewer labels still
// works.
Text* ShopLabel(const std::vector<ComponentRef<Text>>& labels, size_t i) {
  return i < labels.size() ? labels[i].get() : nullptr;
}
}  // namespace

void ShopMenu::Fields(FieldSet<ShopMenu>& f) {
  f.Add("sfxCollect", &ShopMenu::sfxCollect)
      .Add("backButton", &ShopMenu::backButton)
      .Add("button", &ShopMenu::button)
      .Add("mainMenu", &ShopMenu::mainMenu)
      .Add("shopMenu2", &ShopMenu::shopMenu2)
      .Add("text", &ShopMenu::text)
      .Add("shopText", &ShopMenu::shopText)
      .Add("claimedObject", &ShopMenu::claimedObject)
      .Add("notClaimedObject", &ShopMenu::notClaimedObject)
      .Add("rewardClip", &ShopMenu::rewardClip)
      .Add("posTop", &ShopMenu::posTop)
      .Runtime("curCoins", &ShopMenu::curCoins)
      .Runtime("timer", &ShopMenu::timer)
      .Runtime("timer2", &ShopMenu::timer2)
      .Add("waitingObject", &ShopMenu::waitingObject)
      .Add("waitingText", &ShopMenu::waitingText);
}

void ShopMenu::Start() {
  float on = GameSettings::sfx ? 1.0f : 0.0f;
  // The on or off volume given here is only a starting value; both sources get a fresh one from
  // the settings before each Play.
  rewardSource = GameSettings::AddAudio(GetObject(), rewardClip.name, false, false, on, kShopMinDistance);
  sourceCollect = GameSettings::AddAudio(GetObject(), sfxCollect.name, false, false, on, kShopMinDistance);
  ButtonBinding::Bind(backButton, this, &ShopMenu::TaskOnClickBack);
  PinTitle();
  if (button.size() > rewardButton)
    ButtonBinding::Bind(button[rewardButton], this, &ShopMenu::TaskOnClickDailyReward);
  // Comes after the binding and decides whether the reward button can be pressed.
  WaitForDate();
}

void ShopMenu::PinTitle() {
  if (!ScreenShape::IsTall(Screen::Ratio())) return;
  Camera* camera = Camera::Main();
  auto* canvas = GetComponent<UIRect>();
  auto* rect = shopText ? shopText->GetComponent<UIRect>() : nullptr;
  if (!camera || !canvas || !rect || !posTop) return;
  Vec3 marker = posTop->transform.GetPosition();
  // Halfway between the marker and a line one unit below the top of a camera centred at y 0: size
  // 6 and marker y 3 give (6 + 3 - 1) / 2 = 4. The camera must already have its tall-screen size,
  // or the title lands too low.
  Vec3 at{marker.x, (camera->orthographicSize + marker.y - 1.0f) / 2.0f, 0.0f};
  MenuLayout::SetLocalPosition(*rect, MenuLayout::WorldToUISpace(*canvas, at));
}

// The date rule waits for the network's answer (or its time-out); until then
// the reward shows as taken and a line says why.
void ShopMenu::WaitForDate() {
  if (dateChecked_) return;
  OnlineTime* time = OnlineTime::Instance;
  if (time && time->IsWaiting()) {
    Visibility::Show(waitingObject, true);
    MenuLayout::SetText(waitingText, World::TextOr("TXT_WAITDATE", "Checking today's date..."));
    // Blocks the reward while the date is open. dateChecked_ stays false, so Update comes back
    // here next frame.
    if (button.size() > rewardButton && button[rewardButton]) button[rewardButton]->interactable = false;
    return;
  }
  dateChecked_ = true;
  // CheckDate may set dailyReward, and CheckDailyReward then shows it, so the order matters.
  CheckDate();
  CheckDailyReward();
  // Without a network date no new day can begin; say why rather than leave the player guessing.
  bool noDate = !time || time->date == NetworkDate{};
  // A reward granted earlier and not yet taken can be claimed without a network date, so the line
  // stays hidden in that case.
  Visibility::Show(waitingObject, noDate && !GameSettings::dailyReward);
  if (noDate)
    MenuLayout::SetText(waitingText,
                        World::TextOr("TXT_NODATE", "The daily reward needs an internet connection."));
}

void ShopMenu::CheckDate() { CheckDate(OnlineTime::Instance ? OnlineTime::Instance->date : NetworkDate{}); }

void ShopMenu::CheckDate(const NetworkDate& network) {
  PreferenceStore& store = PreferenceStore::Instance();
  bool saved = store.GetString(SaveKeys::saveDataExist) == SaveKeys::yes;
  // Three tests that stand alone, not one date comparison: a saved January
  // against a network December of the year before still grants by the month.
  bool granted = false;
  // Each test is strict, so an equal date grants nothing. From 5 to 6 March the day test grants;
  // from 31 January to 1 February the day test fails (31 < 1) and the month test grants.
  if (saved && store.GetInt(SaveKeys::year) < network.year) granted = true;
  if (!granted && saved && store.GetInt(SaveKeys::month) < network.month) granted = true;
  if (!granted && saved && store.GetInt(SaveKeys::day) < network.day) granted = true;
  if (granted) {
    GameSettings::dailyReward = true;
    store.SetBool(SaveKeys::dailyLimit, true);
  }
  Log::Info("Online Time: " + std::to_string(network.day) + "." + std::to_string(network.month) + "." +
            std::to_string(network.year) + " " + std::to_string(network.hour) + ":" +
            std::to_string(network.minute) + ":" + std::to_string(network.second));
  // Logged ahead of the writes below, so this is the saved date the tests compared against.
  Log::Info(std::to_string(store.GetInt(SaveKeys::day)) + "." +
            std::to_string(store.GetInt(SaveKeys::month)) + "." +
            std::to_string(store.GetInt(SaveKeys::year)));
  Log::Info(std::string("DailyReward: ") + (GameSettings::dailyReward ? "True" : "False"));
  // The saved date moves only with a grant. A second check on the same day then finds equal
  // numbers, and a claimed reward is not given again.
  if (!granted) return;
  store.SetInt(SaveKeys::day, network.day);
  store.SetInt(SaveKeys::month, network.month);
  store.SetInt(SaveKeys::year, network.year);
}

void ShopMenu::CheckDailyReward() {
  Visibility::Show(notClaimedObject, GameSettings::dailyReward);
  Visibility::Show(claimedObject, !GameSettings::dailyReward);
  // The button follows the same flag as the two objects, so this has to run after every change to
  // dailyReward.
  if (button.size() > rewardButton && button[rewardButton])
    button[rewardButton]->interactable = GameSettings::dailyReward;
}

void ShopMenu::TaskOnClickDailyReward() {
  // Stops a second press from paying twice, since the flag is cleared below.
  if (!GameSettings::dailyReward) return;
  if (rewardSource) {
    rewardSource->volume = SfxShare();
    rewardSource->Play();
  }
  // curCoins is left behind on purpose of the counter: from 120 the balance jumps to 130 and
  // CountUp shows 122, 124, 126, 128 and 130.
  GameSettings::coins += reward;
  GameSettings::dailyReward = false;
  PreferenceStore& store = PreferenceStore::Instance();
  store.SetInt(SaveKeys::coins, GameSettings::coins);
  store.SetBool(SaveKeys::dailyLimit, false);
  CheckDailyReward();
}

void ShopMenu::CurrentCoins() { curCoins = GameSettings::coins; }

void ShopMenu::RefreshText() {
  const auto& texts = World::Localisation();
  (void)texts;
  if (Text* t = ShopLabel(text, 0)) t->text = World::TextOr("TXT_DAILYREWARD", "Daily Reward");
  if (Text* t = ShopLabel(text, 1)) t->text = World::TextOr("TXT_CLAIMED", "Claimed");
  if (Text* t = ShopLabel(text, 3)) t->text = World::TextOr("TXT_FREE", "Free");
  if (Text* t = ShopLabel(text, 5)) t->text = std::to_string(curCoins);
  MenuLayout::SetText(shopText, World::TextOr("TXT_SHOP", "Shop"));
}

void ShopMenu::Update() {
  // Runs each frame so that the balance label follows curCoins; a step made by CountUp below
  // appears on the next frame.
  RefreshText();
  if (Input::GetKeyDown(KeyCode::Escape)) {
    TaskOnClickBack();
    return;
  }
  if (!dateChecked_) WaitForDate();
  CountUp();
}

int ShopMenu::CountStep(int shown, int balance) {
  // A gap of exactly 400 still steps by 2, and 401 steps by 5. The cap in the return keeps the
  // counter from overshooting: 129 towards 130 gives 130, not 131.
  int step = balance - shown <= bigGap ? 2 : 5;
  return std::min(shown + step, balance);
}

void ShopMenu::CountUp() {
  // Counts upwards only; a balance below the shown number leaves the display as it is until
  // CurrentCoins is called.
  if (curCoins >= GameSettings::coins) return;
  timer += Time::deltaTime;
  timer2 += Time::deltaTime;
  if (timer > stepTime) {
    // Resetting to zero drops the surplus time, so a frame makes one step at most, however long it
    // took.
    timer = 0.0f;
    curCoins = CountStep(curCoins, GameSettings::coins);
  }
  if (timer2 > tickTime) {
    timer2 = 0.0f;
    if (sourceCollect) {
      sourceCollect->volume = GameSettings::SfxVolume(kTickLoudness);
      sourceCollect->Play();
    }
  }
}

void ShopMenu::TaskOnClickBack() {
  ButtonClick::PlayOnSettings();
  Visibility::Show(mainMenu, true);
  Visibility::Show(shopMenu2, false);
  GetObject().SetActive(false);
}
