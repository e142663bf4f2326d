/*
 * Centres the object on x 0 at the camera's height, or at height 0 when there is no main camera.
 */
#include "level/RefreshLFinish.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

void RefreshLFinish::RefreshPosition() {
  Camera* cam = Camera::Main();
  float y = cam ? cam->GetTransform().GetPosition().y : 0.0f;
  GetTransform().SetPosition({0.0f, y, depth});
}
