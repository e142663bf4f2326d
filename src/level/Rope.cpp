/*
 * Finds the player by tag once, then follows it after each frame's updates and redraws the line to
 * the hook head. Both pointers are checked before use because their objects can leave the scene.
 */
#include "level/Rope.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/render/LineRenderer.h"
#include "state/Tags.h"

void Rope::Fields(FieldSet<Rope>& f) {
  f.Runtime("target", &Rope::target).Runtime("player", &Rope::player);
  f.Add("startDistance", &Rope::startDistance).Runtime("lineRenderer", &Rope::lineRenderer);
}

void Rope::Start() {
  Object* p = SceneManager::Instance().FindWithTag(Tags::player);
  player = p ? &p->transform : nullptr;
  lineRenderer = GetObject().GetComponent<LineRenderer>();
  if (!player) Log::Warning("Rope on \"" + GetObject().Path() + "\" found no object tagged Player");
}

void Rope::LateUpdate() {
  if (!Object::Exists(player)) return;
  Vec3 p = player->GetPosition();
  GetTransform().SetPosition({p.x, p.y, 0.0f});
  // The rope has already moved to the player by now; without a target the line just keeps its last
  // two points.
  if (!Object::Exists(target)) {
    target = nullptr;
    return;
  }
  if (!lineRenderer) return;
  Vec3 t = target->GetPosition();
  lineRenderer->SetPosition(0, {p.x, p.y, p.z + kLineDepth});
  lineRenderer->SetPosition(1, {t.x, t.y, t.z + kLineDepth});
}
