// The ambush of level 1: 2 seconds after the player drives into its trigger
// volume, a dummy figure takes the player's place and six shots play; then
// the player is back, the next destination stands where the player was when
// the shots began, and the enemy sharks wake with a short danger warning.
// 24.5 seconds of game time from the entry to the script's removal.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class Level1EnemyAttack : public Script {
 public:
  Ref<SceneObject> KestoCanvas;
  Ref<SceneObject> dummyPlayer;
  Ref<SceneObject> Player;  // when it reads empty, the ambush takes the active object tagged "Player"
  Ref<SceneObject> KestoCamera;
  std::vector<Ref<SceneObject>> SharkEnemy;
  Ref<SceneObject> DangerImage;
  Ref<SceneObject> Girl, Boy;
  Ref<SceneObject> Video1, Video2, Video3, Video4, Video5, Video6;
  Ref<SceneObject> nextDestination;

  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

  void DisableSharks();
  void video();
  void Attack();
  void VideoOne();
  void VideoTwo();
  void VideoThree();
  void VideoFour();
  void VideoFive();
  void VideoSix();
  void DestroyVideos();
  void AwakeEnemy();
  void DestroyScript();

  static void describe(TypeInfo<Level1EnemyAttack>& t);

 private:
  // Video1 … Video6 in order.
  std::array<Ref<SceneObject>*, 6> shots();
  // Exactly the shots numbered in `on` (1 … 6) active.
  void showOnly(std::initializer_list<int> on);
};

}  // namespace sea
