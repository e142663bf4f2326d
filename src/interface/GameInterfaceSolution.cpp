#include "audio/LevelAudio.h"
#include "interface/GameInterface.h"
#include "localisation/World.h"
#include "platform/content/Visibility.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "state/GameSettings.h"
#include "state/LossStreak.h"
#include "state/SolutionWatch.h"

namespace {
enum SolutionTextIndex : size_t { kPauseButtonText, kOfferText, kLabelText, kHintText };

void ShowSolutionButton(Button* b, bool visible) {
  if (b && b->GetObject().ActiveSelf() != visible) b->GetObject().SetActive(visible);
}
}  // namespace

// Endless runs offer no solution: their levels are drawn to be played, not learnt.
void GameInterface::SetUpSolution() {
  const std::string& scene = SceneManager::Instance().ActiveName();
  LossStreak::Enter(scene);
  solutionOffered = !GameSettings::isEndless && !SolutionWatch::Active() &&
                    LossStreak::OffersSolution(scene) && SolutionWatch::HasSolution(scene);
  ButtonBinding::Bind(solutionButton, this, &GameInterface::TaskOnClickSolution);
  ButtonBinding::Bind(solutionOffer, this, &GameInterface::TaskOnClickSolution);
  Visibility::Show(solutionLabel, SolutionWatch::Active());
  // A touch anywhere ends the watch; a pause button would only promise more.
  if (SolutionWatch::Active())
    if (Button* pause = menuButton.get()) pause->GetObject().SetActive(false);
}

// Any touch or the back key hands the level back to the player, from its start.
void GameInterface::WatchStep() {
  if (SolutionWatch::Interrupted()) SolutionWatch::StopAndRestart();
}

// The offer stands beside the power-ups until the character first moves; the
// pause overlay keeps its button for the whole level.
void GameInterface::SolutionOffer() {
  if (player && (player->isFollowing || player->isMoving)) offerGone = true;
  ShowSolutionButton(solutionOffer.get(), solutionOffered && !offerGone && !LevelPause::paused);
  ShowSolutionButton(solutionButton.get(), solutionOffered);
  auto set = [this](size_t i, std::string_view id, std::string_view fallback) {
    if (Text* t = TextAt(solutionText, i)) t->text = World::TextOr(id, fallback);
  };
  set(kPauseButtonText, "TXT_WATCHSOLUTION", "Watch the solution");
  set(kOfferText, "TXT_WATCHSOLUTION", "Watch the solution");
  set(kLabelText, "TXT_SOLUTION", "Solution");
  set(kHintText, "TXT_SOLUTIONHINT", "Tap to play it yourself");
}

void GameInterface::TaskOnClickSolution() {
  LevelAudio::Click();
  VanishFPS();
  runTimer = false;
  timer = 0.0f;
  if (!SolutionWatch::Begin(SceneManager::Instance().ActiveName())) solutionOffered = false;
}
