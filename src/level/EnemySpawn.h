#pragma once

#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// Clears the enemies of its scene and places three new ones whenever a round
// is requested through enemySpawn; counts the rounds and logs each count.
class EnemySpawn : public Component {
 public:
  static EnemySpawn* Instance;  // the spawner of the current scene

  int score = 0;                    // rounds done
  bool enemySpawn = false;          // a round is requested
  std::vector<TemplateName> enemy;  // the first is copied
  int moveSpeed = 3;                // kept for content

  static void Fields(FieldSet<EnemySpawn>& f);
  static void Operations(OperationSet<EnemySpawn>& o);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Every object tagged "Enemy" starts fading out.
  void DespawnEnemy();
  // Three copies of the first enemy template at fixed places.
  void SpawnEnemy();
};
