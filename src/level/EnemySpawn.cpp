/*
 * Replaces the enemies on request. Setting enemySpawn makes the next Update run one round and
 * clear the flag, so several requests before that Update count as one.
 */
#include "level/EnemySpawn.h"

#include <string>

#include "level/Enemy.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "state/Tags.h"

EnemySpawn* EnemySpawn::Instance = nullptr;

void EnemySpawn::Fields(FieldSet<EnemySpawn>& f) {
  f.Add("score", &EnemySpawn::score).Add("enemySpawn", &EnemySpawn::enemySpawn);
  f.Add("enemy", &EnemySpawn::enemy).Add("moveSpeed", &EnemySpawn::moveSpeed);
}

void EnemySpawn::Operations(OperationSet<EnemySpawn>& o) {
  o.Add("DespawnEnemy", &EnemySpawn::DespawnEnemy).Add("SpawnEnemy", &EnemySpawn::SpawnEnemy);
}

void EnemySpawn::Start() {
  Instance = this;
  // A request stored in the content is dropped at the start.
  enemySpawn = false;
}

void EnemySpawn::Update() {
  if (!enemySpawn) return;
  // Clearing comes first, or the tag search would also mark the new enemies.
  DespawnEnemy();
  SpawnEnemy();
  ++score;
  Log::Info(std::to_string(score));
  enemySpawn = false;
}

void EnemySpawn::OnDestroy() {
  // A newer spawner may have registered already, and its entry must survive.
  if (Instance == this) Instance = nullptr;
}

void EnemySpawn::DespawnEnemy() {
  // This only sets a flag; each enemy fades in its own Update, so old and new ones overlap
  // briefly.
  for (Object* o : SceneManager::Instance().FindAllWithTag(Tags::enemy))
    if (auto* e = o->GetComponent<Enemy>()) e->despawn = true;
}

void EnemySpawn::SpawnEnemy() {
  if (enemy.empty() || enemy[0].name.empty()) {
    Log::Warning("EnemySpawn " + GetObject().name + ": no enemy template to copy");
    return;
  }
  static constexpr Vec3 kPlaces[] = {{0.0f, 0.0f, 0.0f}, {-2.0f, -2.0f, 0.0f}, {2.0f, 2.0f, 0.0f}};
  for (Vec3 p : kPlaces) SceneLoader::Instantiate(enemy[0].name, GetObject().GetScene(), p, 0.0f);
}
