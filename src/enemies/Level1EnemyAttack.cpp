// The level 1 ambush.
#include "enemies/Level1EnemyAttack.h"

#include <algorithm>

namespace sea {

namespace {
// The timed steps of one run of the shots, cancelled when a new run starts.
constexpr const char* kShotSteps[] = {"VideoTwo", "VideoThree", "VideoFour", "VideoFive", "VideoSix", "DestroyVideos"};
}  // namespace

// Returns pointers to the fields themselves, so callers switch the real shots; index 0 is Video1.
std::array<Ref<SceneObject>*, 6> Level1EnemyAttack::shots() {
  return {&Video1, &Video2, &Video3, &Video4, &Video5, &Video6};
}

void Level1EnemyAttack::showOnly(std::initializer_list<int> on) {
  auto all = shots();
  // Every shot is set, so the one shown before goes off in the same pass. Shots count from 1 and
  // indices from 0: {5, 6} turns on indices 4 and 5 and turns off 0 to 3.
  for (size_t i = 0; i < all.size(); ++i) (*all[i])->setActive(std::ranges::find(on, int(i) + 1) != on.end());
}

void Level1EnemyAttack::onCreate() {
  for (auto* shot : shots()) (*shot)->setActive(false);
  nextDestination->setActive(false);
  DangerImage->setActive(false);
  DisableSharks();
}

void Level1EnemyAttack::onTriggerEnter(Collider& other) {
  // Each entry schedules its own call; video() decides on arrival whether the ambush may still
  // start.
  if (other.object().compareTag("Player")) callLater("video", 2);
}

void Level1EnemyAttack::DisableSharks() {
  for (auto& shark : SharkEnemy) shark->setActive(false);
}

// Once the dummy figure is gone (or going) the ambush is over: a late entry does nothing.
void Level1EnemyAttack::video() {
  if (dummyPlayer && !dummyPlayer->isDestroying()) Attack();
}

void Level1EnemyAttack::Attack() {
  // The scene names one hull; when the vehicle set-up removed it, the player
  // is the boat it kept.
  if (!Player) Player = findWithTag("Player");
  if (!Player) {
    logWarning(Component::describe() + ": no player to ambush (no active object tagged Player)");
    return;
  }
  // A second entry starts the shots over: the steps of the earlier run are dropped.
  for (const char* step : kShotSteps) cancelCalls(step);
  // Canvas, player and camera stay off until VideoSix turns them back on, 2 + 7 + 1.5 + 2 + 2 =
  // 14.5 seconds later.
  KestoCanvas->setActive(false);
  // The dummy gets its pose before it is shown, so it does not appear for a moment where the scene
  // placed it.
  dummyPlayer->transform().setPositionAndRotation(Player->transform().position(), Player->transform().rotation());
  dummyPlayer->setActive(true);
  Player->setActive(false);
  KestoCamera->setActive(false);
  VideoOne();
}

// Starts a chain in which each step shows its shot and schedules the next one. Only one step is
// pending at a time, so cancelling the names in kShotSteps stops the run wherever it stands.
void Level1EnemyAttack::VideoOne() {
  showOnly({1});
  callLater("VideoTwo", 2);
}

void Level1EnemyAttack::VideoTwo() {
  showOnly({2});
  callLater("VideoThree", 7);
}

void Level1EnemyAttack::VideoThree() {
  showOnly({3});
  callLater("VideoFour", 1.5f);
}

void Level1EnemyAttack::VideoFour() {
  showOnly({4});
  callLater("VideoFive", 2);
}

void Level1EnemyAttack::VideoFive() {
  // Shots 5 and 6 start together, but VideoSix ends only the fifth; the sixth stays on until
  // DestroyScript, 2 + 2 + 3 + 3 = 10 seconds from here.
  showOnly({5, 6});
  callLater("VideoSix", 2);
}

void Level1EnemyAttack::VideoSix() {
  KestoCamera->setActive(true);
  KestoCanvas->setActive(true);
  Video6->setActive(true);
  // The dummy still holds the position that Attack copied from the player. It has to be read here,
  // since the next step destroys the dummy.
  nextDestination->transform().setPosition(dummyPlayer->transform().position());
  nextDestination->setActive(true);
  Girl->setActive(false);
  Boy->setActive(false);
  Video5->setActive(false);
  Player->setActive(true);
  callLater("DestroyVideos", 2);
}

void Level1EnemyAttack::DestroyVideos() {
  // This closes the ambush: video() checks the dummy before it calls Attack, so no new run can
  // start from here on. That is why AwakeEnemy and DestroyScript need no place in kShotSteps.
  destroy(*dummyPlayer);
  callLater("AwakeEnemy", 3);
}

// Undoes DisableSharks; the danger image goes off again after 3 seconds, while the sharks stay
// awake.
void Level1EnemyAttack::AwakeEnemy() {
  DangerImage->setActive(true);
  for (auto& shark : SharkEnemy) shark->setActive(true);
  callLater("DestroyScript", 3);
}

void Level1EnemyAttack::DestroyScript() {
  DangerImage->setActive(false);
  Video6->setActive(false);
  // Destroys the scene object that carries the script, not just the script.
  destroy(object());
}

void Level1EnemyAttack::describe(TypeInfo<Level1EnemyAttack>& t) {
  t.field("KestoCanvas", &Level1EnemyAttack::KestoCanvas);
  t.field("dummyPlayer", &Level1EnemyAttack::dummyPlayer);
  t.field("Player", &Level1EnemyAttack::Player);
  t.field("KestoCamera", &Level1EnemyAttack::KestoCamera);
  t.field("SharkEnemy", &Level1EnemyAttack::SharkEnemy);
  t.field("DangerImage", &Level1EnemyAttack::DangerImage);
  t.field("Girl", &Level1EnemyAttack::Girl);
  t.field("Boy", &Level1EnemyAttack::Boy);
  t.field("Video1", &Level1EnemyAttack::Video1);
  t.field("Video2", &Level1EnemyAttack::Video2);
  t.field("Video3", &Level1EnemyAttack::Video3);
  t.field("Video4", &Level1EnemyAttack::Video4);
  t.field("Video5", &Level1EnemyAttack::Video5);
  t.field("Video6", &Level1EnemyAttack::Video6);
  t.field("nextDestination", &Level1EnemyAttack::nextDestination);
  // The step names repeat the strings given to callLater and kShotSteps; a renamed step has to
  // change in all these places.
  t.op("DisableSharks", &Level1EnemyAttack::DisableSharks);
  t.op("video", &Level1EnemyAttack::video);
  t.op("Attack", &Level1EnemyAttack::Attack);
  t.op("VideoOne", &Level1EnemyAttack::VideoOne);
  t.op("VideoTwo", &Level1EnemyAttack::VideoTwo);
  t.op("VideoThree", &Level1EnemyAttack::VideoThree);
  t.op("VideoFour", &Level1EnemyAttack::VideoFour);
  t.op("VideoFive", &Level1EnemyAttack::VideoFive);
  t.op("VideoSix", &Level1EnemyAttack::VideoSix);
  t.op("DestroyVideos", &Level1EnemyAttack::DestroyVideos);
  t.op("AwakeEnemy", &Level1EnemyAttack::AwakeEnemy);
  t.op("DestroyScript", &Level1EnemyAttack::DestroyScript);
}

SEA_REGISTER(Level1EnemyAttack);

}  // namespace sea
