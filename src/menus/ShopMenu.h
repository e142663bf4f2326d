#pragma once

#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "services/NetworkDate.h"

class AudioSource;
class Button;
class Text;

// The shop of the main menu, where coins come from: a daily reward of 10
// coins, once per calendar day of the network date. The balance counts up
// visibly, ticking, whenever it rises while the shop is open. It sits on the
// first part of the shop screen; `shopMenu2` is the second.
class ShopMenu : public Component {
 public:
  template <class T>
  using Ref = ComponentRef<T>;

  SoundName sfxCollect{"coin"};  // the counter's tick
  AudioSource* sourceCollect = nullptr;
  Ref<Button> backButton;
  std::vector<Ref<Button>> button;  // entry 4 is the daily reward
  ObjectRef mainMenu;
  ObjectRef shopMenu2;
  std::vector<Ref<Text>> text;                // 0 title of the reward, 1 "claimed", 3 "free", 5 the balance
  Ref<Text> shopText;                         // the shop's title
  ObjectRef claimedObject, notClaimedObject;  // the reward taken today / ready to take
  SoundName rewardClip{"yahoo"};
  AudioSource* rewardSource = nullptr;
  ObjectRef posTop;         // world marker the title hangs from on tall screens
  int curCoins = 0;         // the balance the counter shows
  float timer = 0.0f;       // seconds since the counter's last step
  float timer2 = 0.0f;      // seconds since its last tick
  ObjectRef waitingObject;  // shown while the network date is on its way, or when none came
  Ref<Text> waitingText;

  static constexpr int reward = 10;  // coins a day
  static constexpr int rewardButton = 4;
  static constexpr float stepTime = 0.01f;  // seconds between counter steps
  static constexpr float tickTime = 0.1f;   // seconds between ticks
  static constexpr int bigGap = 400;        // above this gap the counter steps by 5, else by 2

  static void Fields(FieldSet<ShopMenu>& f);

  void Start() override;
  void Update() override;

  void CurrentCoins();
  void RefreshText();
  // The date rule of the reward against the network date, once it is known.
  void CheckDate();
  void CheckDate(const NetworkDate& network);
  void CheckDailyReward();
  void TaskOnClickDailyReward();
  void TaskOnClickBack();

  // One step of the counter from `shown` towards `balance`.
  static int CountStep(int shown, int balance);

 private:
  void PinTitle();
  void CountUp();
  void WaitForDate();
  bool dateChecked_ = false;  // the date rule ran for this scene load
};
