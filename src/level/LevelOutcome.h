#pragma once

#include "platform/content/ObjectLink.h"

// How a level ends. The characters tell it what happened (arrived, lost);
// it shows the finish panels, unlocks and reports progress, reloads the level
// or ends an endless run, and picks the scene that follows. The panels are the
// level's: the level interface hands over its overlay and endless menu, the
// finish texts are found by name when the level starts.
class LevelOutcome {
 public:
  static inline ObjectLink levelFinish;  // level-complete overlay
  static inline ObjectLink endlessMenu;  // end panel of an endless run
  static inline ObjectLink finish;       // "FinishText"
  static inline ObjectLink finish2;      // "FinishText (1)", co-op only
  static inline ObjectLink finishLine;   // "FinishLine", co-op only

  // Finds the finish texts, gives them their caption and hides them until the end.
  static void SetUpPanels(bool coop);
  // The single-player character reached the finish side.
  static void ShowFinish();
  // Both co-op characters are home.
  static void ShowCoopFinish();
  // After a loss: the same level again (an endless run pays a heart), or, with
  // the last heart gone, the run's end panel. True when the run has ended.
  // A loss while the solution plays only gives the level back to the player.
  static bool Restart();
  // After a win: progress, reports and the next scene; after a watched
  // solution, the same level for the player instead.
  static void Next();
};
