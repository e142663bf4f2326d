/*
 * Drives one spawning round through the spawner's flag: the next step consumes it, starts fading
 * the enemy already there, places three more and logs the running count.
 */
#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "level/Enemy.h"
#include "level/EnemySpawn.h"

class EnemySpawnTest : public ElementFixture {};

TEST_F(EnemySpawnTest, RoundFadesTheOldEnemiesPlacesThreeNewOnesAndLogsTheCount) {
  Enemy& old = Make<Enemy>("enemy", {1, -1, -2});
  EnemySpawn& spawner = Make<EnemySpawn>("enemy_spawn");
  Step(0.01f);
  EXPECT_EQ(EnemySpawn::Instance, &spawner);
  spawner.enemySpawn = true;
  Step(0.01f);
  EXPECT_FALSE(spawner.enemySpawn);
  EXPECT_EQ(spawner.score, 1);
  EXPECT_TRUE(old.despawn);
  std::vector<Object*> enemies = SceneManager::Instance().FindAllWithTag("Enemy");
  // The old enemy is still in the scene while it fades, so it holds index 0 and the new ones
  // follow at 1 to 3.
  ASSERT_EQ(enemies.size(), 4u);
  const Vec3 places[] = {{0, 0, 0}, {-2, -2, 0}, {2, 2, 0}};
  for (size_t i = 0; i < 3; ++i) {
    Enemy* fresh = enemies[i + 1]->GetComponent<Enemy>();
    EXPECT_FALSE(fresh->despawn);
    EXPECT_EQ(fresh->GetTransform().GetPosition(), places[i]);
  }
  EXPECT_EQ(Log::Lines().back(), "1");

  spawner.enemy.clear();
  spawner.enemySpawn = true;
  Step(0.01f);
  EXPECT_EQ(spawner.score, 2);
  EXPECT_TRUE(Log::Contains("no enemy template"));
}
