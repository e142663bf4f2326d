/*
 * Keeps the camera on the player: height follows directly, while the sideways position pans
 * between fixed columns. Start sets the view size for the screen's shape and looks up the scene
 * objects that LateUpdate reads.
 */
#include "player/CameraMovement.h"

#include <algorithm>
#include <limits>

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "state/GameSettings.h"
#include "state/ScreenShape.h"
#include "state/Tags.h"

void CameraMovement::Fields(FieldSet<CameraMovement>& f) {
  f.Runtime("player", &CameraMovement::player).Runtime("finish", &CameraMovement::finish);
  f.Runtime("checkForOutside", &CameraMovement::checkForOutside);
  f.Runtime("blackCamera", &CameraMovement::blackCamera);
  f.Add("posY", &CameraMovement::posY).Runtime("posX", &CameraMovement::posX);
}

void CameraMovement::Start() {
  float r = Screen::Ratio();
  if (auto* cam = GetComponent<Camera>()) {
    if (ScreenShape::IsTall(r)) {
      cam->orthographicSize = 5.5f;
      posY = 5.0f;
    }
    // Comes last, so it overrides the size set for a tall screen.
    if (r >= 2.2f) cam->orthographicSize = 6.0f;
  }
  SceneManager& sm = SceneManager::Instance();
  player = sm.Find("Player");
  Object* top = sm.Find("TopSide");
  finish = top ? top : sm.Find("TopSide (1)");
  // Without an object of this tag, LateUpdate leaves posX alone.
  checkForOutside = sm.FindWithTag(Tags::wallCollider) != nullptr;
}

// Columns are 6.25 apart and the limits lie halfway between them: x 4 gives 6.25, while exactly
// 3.125 still gives 0.
float CameraMovement::ColumnCentre(float x) {
  if (x > 9.375f) return 12.5f;
  if (x > 3.125f) return 6.25f;
  if (x < -9.375f) return -12.5f;
  if (x < -3.125f) return -6.25f;
  return 0.0f;
}

// Stops posY below the finish and never goes under 0: with the finish at 48 and posY 5, a player
// at 50 gives 43.
float CameraMovement::FollowY(float y, float finishY, float posY) {
  return std::max(std::min(y, finishY - posY), 0.0f);
}

void CameraMovement::LateUpdate() {
  Object* p = player.Get();
  if (checkForOutside && p) {
    float s = kPanSpeed * (Time::deltaTime * GameSettings::gameSpeed);
    posX = Mathf::MoveTowards(posX, ColumnCentre(p->transform.GetPosition().x), s);
  }
  if (!p) return;
  Object* top = finish.Get();
  // With no finish object, infinity takes the upper limit away.
  float finishY = top ? top->transform.GetPosition().y : std::numeric_limits<float>::infinity();
  GetTransform().SetPosition({posX, FollowY(p->transform.GetPosition().y, finishY, posY), -100.0f});
}
