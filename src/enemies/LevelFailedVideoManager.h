// The failure sequence of one vehicle: when the failure cue activates it, a
// dummy figure takes the player's place and three shots play, 1.7, 2 and 5
// seconds of game time, before the level controller fails the level.
#pragma once

#include "platform/script.h"

namespace sea {

class GameManager;

class LevelFailedVideoManager : public Script {
 public:
  Ref<SceneObject> Video1, Video2, Video3;
  Ref<GameManager> mGameManager;
  Ref<SceneObject> dummyPlayer;
  Ref<SceneObject> Player;  // the object tagged "Player", looked up when the sequence starts
  Ref<SceneObject> KestoCamera;
  Ref<SceneObject> boat;  // the object tagged "Boat", looked up when the sequence starts; may be absent

  void onStart() override;

  void video();
  void Attack();
  void VideoOne();
  void VideoTwo();
  void VideoThree();
  void VideoFour();
  void LevelFailed();

  static void describe(TypeInfo<LevelFailedVideoManager>& t);

 private:
  void show(const Ref<SceneObject>& shot);
};

}  // namespace sea
