/*
 * Joins the game's component classes to their content names, in small groups, and adds two
 * sections to the report. RegisterGameComponents is the way in: it runs the groups of the
 * anonymous namespace together with RegisterLevelElements and RegisterEffectComponents, which have
 * their own headers. A new component gets its content name from one more line in the fitting
 * group.
 */
#include "game/GameComponents.h"

#include "audio/ButtonClick.h"
#include "audio/MusicPlay.h"
#include "effects/EffectComponents.h"
#include "game/demo/DemoMover.h"
#include "game/demo/DemoZone.h"
#include "interface/GameInterface.h"
#include "level/BottomFoor.h"
#include "level/DirectionField.h"
#include "level/DirectionFieldDeactivated.h"
#include "level/LevelElements.h"
#include "level/LevelFinish.h"
#include "level/RefreshLFinish.h"
#include "menus/BlackScreen.h"
#include "menus/CharactersSelect.h"
#include "menus/ConfirmMenu.h"
#include "menus/Credits.h"
#include "menus/EndlessMenu.h"
#include "menus/LevelButton.h"
#include "menus/LevelSelect.h"
#include "menus/LockBadge.h"
#include "menus/MainMenu.h"
#include "menus/ShopMenu.h"
#include "platform/content/FieldSet.h"
#include "platform/engine/Report.h"
#include "player/CameraMovement.h"
#include "player/Player.h"
#include "services/GoogleManager.h"
#include "services/OnlineTime.h"
#include "state/CharacterSkins.h"
#include "state/GameSettings.h"
#include "state/StateReport.h"

namespace {
// Bootstrap looks for this component on the object it makes from the "GameSettings" template, in
// order to run StartUpDecision on it.
void RegisterStateComponents() { RegisterComponent<GameSettings>("GameSettings"); }

// Holds only the two direction fields. Other level components are registered through
// RegisterLevelElements or in the interface group below.
void RegisterLevelComponents() {
  RegisterComponent<DirectionField>("DirectionField");
  RegisterComponent<DirectionFieldDeactivated>("DirectionFieldDeactivated");
}

void RegisterAudioComponents() {
  RegisterComponent<MusicPlay>("MusicPlay");
  RegisterComponent<ButtonClick>("ButtonClick");
}

// CharacterSkins is registered with the menus although its header is under state/.
void RegisterMenuComponents() {
  RegisterComponent<CharacterSkins>("CharacterSkins");
  RegisterComponent<ConfirmMenu>("ConfirmMenu");
  RegisterComponent<BlackScreen>("BlackScreen");
  RegisterComponent<MainMenu>("MainMenu");
  RegisterComponent<EndlessMenu>("EndlessMenu");
  RegisterComponent<CharactersSelect>("CharactersSelect");
  RegisterComponent<ShopMenu>("ShopMenu");
  RegisterComponent<Credits>("Credits");
  RegisterComponent<LevelSelect>("LevelSelect");
  RegisterComponent<LevelButton>("LevelButton");
  RegisterComponent<LockBadge>("LockBadge");
}

void RegisterPlayerComponents() {
  RegisterComponent<Player>("Player");
  RegisterComponent<CameraMovement>("CameraMovement");
}

// A mixed group: besides GameInterface it takes three components from level/ and two from
// services/, so look here when one of those seems to have no entry.
void RegisterInterfaceComponents() {
  RegisterComponent<GameInterface>("GameInterface");
  RegisterComponent<LevelFinish>("LevelFinish");
  RegisterComponent<RefreshLFinish>("RefreshLFinish");
  RegisterComponent<BottomFoor>("BottomFoor");
  RegisterComponent<GoogleManager>("GoogleManager");
  RegisterComponent<OnlineTime>("OnlineTime");
}

// The two belong together: DemoZone searches the object in its mover field for a DemoMover and
// ties a button to it.
void RegisterDemoComponents() {
  RegisterComponent<DemoMover>("DemoMover");
  RegisterComponent<DemoZone>("DemoZone");
}
}  // namespace

void RegisterGameComponents() {
  RegisterStateComponents();
  RegisterLevelElements();
  RegisterLevelComponents();
  RegisterEffectComponents();
  RegisterAudioComponents();
  RegisterMenuComponents();
  RegisterPlayerComponents();
  RegisterInterfaceComponents();
  RegisterDemoComponents();
  // What a `--report` adds beyond the objects.
  Report::AddSection("state", GameStateReport);
  // Both reports are passed by name and not called here, so registering them gathers no state yet.
  Report::AddSection("store", StoreReport);
}
