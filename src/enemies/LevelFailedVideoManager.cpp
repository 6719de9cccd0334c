// The failure sequence.
#include "enemies/LevelFailedVideoManager.h"

#include "progress/GameManager.h"

namespace sea {

// Plays a timed failure sequence as soon as the script starts, then reports the failure to the
// GameManager. The tag lookups replace whatever the Player and boat fields held, and run before
// Attack hides both objects. Attack puts the dummy in the player's place, then each shot schedules
// the next, so LevelFailed runs 1.7 + 2 + 5 = 8.7 seconds after the first shot. Without a dummy
// the chain does not start.
void LevelFailedVideoManager::onStart() {
  Player = findWithTag("Player");
  boat = findWithTag("Boat");
  for (auto* shot : {&Video1, &Video2, &Video3}) (*shot)->setActive(false);
  video();
}

void LevelFailedVideoManager::video() {
  if (dummyPlayer && !dummyPlayer->isDestroying())
    Attack();
  else
    logWarning(Component::describe() + ": no dummy figure, so the failure sequence does not play");
}

void LevelFailedVideoManager::Attack() {
  // Without a player the dummy stays where the scene put it; the shots still
  // play and the level still fails.
  if (Player)
    dummyPlayer->transform().setPositionAndRotation(Player->transform().position(), Player->transform().rotation());
  else
    logWarning(Component::describe() + ": no active object tagged Player; the dummy figure stays where it stands");
  dummyPlayer->setActive(true);
  if (boat) boat->setActive(false);
  if (Player) Player->setActive(false);
  KestoCamera->setActive(false);
  VideoOne();
}

void LevelFailedVideoManager::show(const Ref<SceneObject>& shot) {
  // Compares addresses, not the objects referred to, so the argument must be one of the three
  // fields itself; a copy of a Ref would match none and turn all shots off.
  for (auto* each : {&Video1, &Video2, &Video3}) (*each)->setActive(each == &shot);
}

void LevelFailedVideoManager::VideoOne() {
  show(Video1);
  callLater("VideoTwo", 1.7f);
}

void LevelFailedVideoManager::VideoTwo() {
  show(Video2);
  callLater("VideoThree", 2);
}

void LevelFailedVideoManager::VideoThree() {
  show(Video3);
  callLater("LevelFailed", 5);
}

void LevelFailedVideoManager::VideoFour() {
  for (auto* shot : {&Video1, &Video2, &Video3}) (*shot)->setActive(false);
  callLater("LevelFailed", 2);
}

// Only the camera is restored; the player and boat stay hidden, and the third shot stays on.
void LevelFailedVideoManager::LevelFailed() {
  KestoCamera->setActive(true);
  destroy(object());
  // The mGameManager field is read after destroy(object()), so this order relies on destroy not
  // freeing the script on the spot.
  mGameManager->levelFailed();
}

void LevelFailedVideoManager::describe(TypeInfo<LevelFailedVideoManager>& t) {
  t.field("Video1", &LevelFailedVideoManager::Video1);
  t.field("Video2", &LevelFailedVideoManager::Video2);
  t.field("Video3", &LevelFailedVideoManager::Video3);
  t.field("mGameManager", &LevelFailedVideoManager::mGameManager);
  t.field("dummyPlayer", &LevelFailedVideoManager::dummyPlayer);
  t.field("Player", &LevelFailedVideoManager::Player);
  t.field("KestoCamera", &LevelFailedVideoManager::KestoCamera);
  t.field("boat", &LevelFailedVideoManager::boat);
  t.op("video", &LevelFailedVideoManager::video);
  t.op("Attack", &LevelFailedVideoManager::Attack);
  t.op("VideoOne", &LevelFailedVideoManager::VideoOne);
  t.op("VideoTwo", &LevelFailedVideoManager::VideoTwo);
  t.op("VideoThree", &LevelFailedVideoManager::VideoThree);
  t.op("VideoFour", &LevelFailedVideoManager::VideoFour);
  t.op("LevelFailed", &LevelFailedVideoManager::LevelFailed);
}

SEA_REGISTER(LevelFailedVideoManager);

}  // namespace sea
