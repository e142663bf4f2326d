/*
 * Sells the shield and the slow motion for coins before the character sets off. A click on a
 * power-up button records the offer in upgradeMenu and fills the offer window; Purchase swaps that
 * for a question, and only Yes takes the coins and switches the power-up on. The shared flag
 * LevelPause::upgradeMenu stays set from the first click until Back or a completed purchase. A
 * notice then confirms the purchase and hides itself after a delay.
 */
#include "audio/LevelAudio.h"
#include "interface/GameInterface.h"
#include "localisation/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "state/GameSettings.h"
#include "state/Progress.h"
#include "state/SolutionWatch.h"

namespace {
// These values are stored in the member upgradeMenu, whose initial -1 matches neither offer.
constexpr int kShieldOffer = 1;
constexpr int kSlowmoOffer = 0;
constexpr float kSlowPace = 0.5f;
constexpr float kNoticeSeconds = 5.0f;

void SetAt(const std::vector<ComponentRef<Text>>& list, size_t i, const std::string& s) {
  if (i < list.size())
    if (Text* t = list[i].get()) t->text = s;
}
}  // namespace

void GameInterface::PowerUpButtons() {
  bool following = player && player->isFollowing;
  if (!LevelPause::paused && following) {
    // Stays set for the rest of the level, so the offers do not return when the character stops
    // following.
    beganToMove = true;
    Visibility::Show(shieldButton.get(), false);
    Visibility::Show(slowmoButton.get(), false);
  } else if (!LevelPause::paused && !beganToMove && !SolutionWatch::Active()) {
    // The shield button needs both an enemy in the level and no shield bought yet; the slow motion
    // depends on its own purchase alone.
    Visibility::Show(shieldButton.get(), enemiesExist && !GameSettings::shield);
    Visibility::Show(slowmoButton.get(), !GameSettings::slowmo);
  } else {
    Visibility::Show(shieldButton.get(), false);
    Visibility::Show(slowmoButton.get(), false);
  }
  SetAt(textUpgrade, 2, std::to_string(GameSettings::coins));
}

void GameInterface::TaskOnClickShield() {
  LevelAudio::Click();
  LevelPause::upgradeMenu = true;
  // Has to be set before UpdateUpgradeWindows, which picks texts and price by it. The similarly
  // named LevelPause flag only says that an offer is open.
  upgradeMenu = kShieldOffer;
  UpdateUpgradeWindows();
  Visibility::Show(upgradeWindow, true);
}

void GameInterface::TaskOnClickSlowmo() {
  LevelAudio::Click();
  // The switch compares with 1: a pace of 0.5 goes to 1, and 1 goes to 0.5. No window opens.
  if (GameSettings::slowmo) {
    // Bought already: the button switches the pace instead.
    GameSettings::gameSpeed = GameSettings::gameSpeed != 1.0f ? 1.0f : kSlowPace;
    return;
  }
  LevelPause::upgradeMenu = true;
  upgradeMenu = kSlowmoOffer;
  UpdateUpgradeWindows();
  Visibility::Show(upgradeWindow, true);
}

void GameInterface::UpdateUpgradeWindows() {
  SetAt(textUpgrade, 2, std::to_string(GameSettings::coins));
  SetAt(textUpgrade, 3, World::TextOr("TXT_COSTS", "Costs:"));
  SetAt(textUpgrade, 5, World::TextOr("TXT_PURCHASE", "Purchase"));
  SetAt(textUpgrade, 6, World::TextOr("TXT_NOTENOUGH", "Not enough coins"));
  SetAt(textRequest, 1, World::TextOr("TXT_YES", "Yes"));
  SetAt(textRequest, 2, World::TextOr("TXT_NO", "No"));
  int price = 0;
  if (upgradeMenu == kShieldOffer) {
    SetAt(textUpgrade, 0, World::TextOr("TXT_SHIELD", "Shield"));
    SetAt(textUpgrade, 1,
          World::TextOr("TXT_SHIELDDESC",
                        "Gain an advantage and activate a shield to blast away enemies in this level!"));
    SetAt(textRequest, 0,
          World::TextOr("TXT_REQUEST2", "Do you really want to purchase the shield for this level?"));
    price = shieldPrice;
  } else if (upgradeMenu == kSlowmoOffer) {
    SetAt(textUpgrade, 0, World::TextOr("TXT_SLOWMO", "Slow-Motion"));
    SetAt(textUpgrade, 1,
          World::TextOr("TXT_SLOWMODESC", "Gain an advantage and slow down the game speed in this level!"));
    SetAt(textRequest, 0,
          World::TextOr("TXT_REQUEST", "Do you really want to purchase the slow-motion for this level?"));
    price = slowmoPrice;
  } else {
    // With no known offer, the price, the buy button and the two notices keep their state.
    return;
  }
  SetAt(textUpgrade, 4, std::to_string(price));
  // Having exactly the price is enough: at the default 500, a player with 500 coins can buy the
  // shield and one with 499 cannot.
  bool affordable = GameSettings::coins >= price;
  if (Button* buy = ButtonAt(buttonsUpgrade, 0)) buy->interactable = affordable;
  Visibility::Show(purchaseObject, affordable);
  Visibility::Show(notEnoughObject, !affordable);
}

// Takes no coins yet; it only replaces the offer with the question.
void GameInterface::TaskOnClickPurchase() {
  LevelAudio::Click();
  Visibility::Show(upgradeWindow, false);
  Visibility::Show(requestWindow, true);
}

// Returns to the same offer. Both the chosen offer and the shared flag are kept, since the offer
// is still open.
void GameInterface::TaskOnClickNo() {
  LevelAudio::Click();
  Visibility::Show(requestWindow, false);
  Visibility::Show(upgradeWindow, true);
}

void GameInterface::TaskOnClickBack() {
  LevelAudio::Click();
  LevelPause::upgradeMenu = false;
  Visibility::Show(upgradeWindow, false);
}

void GameInterface::TaskOnClickYes() {
  Log::Info("Purchase");
  std::string notice;
  if (upgradeMenu == kShieldOffer) {
    // The coins are checked again at the moment of payment; with too few, the question stays open
    // and nothing changes.
    if (GameSettings::coins < shieldPrice) return;
    PlayPurchase();
    GameSettings::shield = true;
    Progress::Spend(shieldPrice);
    notice = World::TextOr("TXT_SHIELDACTIVATED", "Shield activated");
  } else if (upgradeMenu == kSlowmoOffer) {
    if (GameSettings::coins < slowmoPrice) return;
    PlayPurchase();
    // Slow motion takes effect at once, at half pace; the slowmo flag records the purchase
    // separately, so the pace can change without losing it.
    GameSettings::gameSpeed = kSlowPace;
    GameSettings::slowmo = true;
    Progress::Spend(slowmoPrice);
    notice = World::TextOr("TXT_SLOWMOACTIVATED", "Slow-Motion activated");
  }
  LevelPause::upgradeMenu = false;
  Visibility::Show(requestWindow, false);
  Visibility::Show(activatedWindow, false);
  // Drops the hide call still pending from an earlier purchase. With a shield bought at 0 seconds
  // and slow motion at 3, the old call at 5 seconds would close the second notice after 2 seconds
  // instead of 5.
  CancelInvoke("VanishActivatePowerUp");
  SetAt(textUpgrade, 7, notice);
  ActivatePowerUp();
}

void GameInterface::ActivatePowerUp() {
  Visibility::Show(activatedWindow, true);
  Invoke("VanishActivatePowerUp", kNoticeSeconds);
}

void GameInterface::VanishActivatePowerUp() { Visibility::Show(activatedWindow, false); }

void GameInterface::PlayPurchase() {
  if (!purchaseSource) return;
  // Worked out on each play, so a change to the sound setting since level start is heard.
  purchaseSource->volume = GameSettings::SfxVolume(1.0f);
  purchaseSource->Play();
}
