// Surveying the level's objects and reading them frame by frame.
#include "app/bot/LevelScene.h"

#include <limits>

#include "app/bot/SceneLookup.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace sea {

namespace {

bool isActive(const Ref<SceneObject>& obj) { return obj && obj->activeInHierarchy(); }

// Frames between two searches for a vehicle while none is driven (the
// failure sequence or a cut scene has taken it).
constexpr int64_t kBoatSearchFrames = 30;

}  // namespace

void LevelScene::survey(int levelIndex) {
  World& world = engine_.world();
  SceneObject* group = nullptr;
  if (Component* setUp = firstComponentNamed(world, "PlayerPositionManager"))
    group = referencedObject(world, *setUp, "levelItems", levelIndex);
  hasLevelGroup_ = group != nullptr;

  for (Component* c : componentsNamed(world, group, "MidDestination"))
    stops_.push_back({&c->object(), referencedObject(world, *c, "nextDestination")});
  for (Component* c : componentsNamed(world, group, "SharkCounter")) {
    Hunt hunt;
    hunt.counter = &c->object();
    hunt.ground = referencedObject(world, *c, "Destination");
    hunt.next = referencedObject(world, *c, "nextDestination");
    hunts_.push_back(std::move(hunt));
  }
  // Sharks of the level that swim a way of points (the visitors' loop).
  if (!hunts_.empty())
    for (Component* mover : componentsNamed(world, group, "WaypointMover")) {
      if (!mover->object().compareTag("Sharks") || !mover->object().activeInHierarchy()) continue;
      Hunt& hunt = hunts_.front();
      hunt.pathSharks.emplace_back(&mover->object());
      if (!hunt.sharkPath.empty()) continue;
      Value points = fieldValue(*mover, "waypoints");
      for (size_t i = 0; points.isList() && i < points.asList().size(); ++i)
        if (SceneObject* p = referencedObject(world, *mover, "waypoints", int(i)))
          hunt.sharkPath.push_back(p->transform().position());
    }
  for (Component* c : componentsNamed(world, group, "DestinationManager")) destinations_.push_back(&c->object());
  if (!hunts_.empty())
    if (Component* dropper = firstComponentNamed(world, "FireBarrelDropper")) {
      Value input = fieldValue(*dropper, "fireInput");
      if (input.isString()) fireInput_ = input.asString();
    }
  if (Component* gm = firstComponentNamed(world, "GameManager")) {
    gameManager_ = gm;
    completeMenu_ = referencedObject(world, *gm, "levelCompleteMenu");
    failedMenu_ = referencedObject(world, *gm, "levelFailedMenu");
    timesUpMenu_ = referencedObject(world, *gm, "timesUp");
  }
}

std::string LevelScene::missingForPlay() const {
  if (!gameManager_ || !completeMenu_) return "the scene has no level controller with a level-complete panel";
  if (!hasLevelGroup_) return "the scene has no object group for this level";
  if (destinations_.empty()) return "the level has no final destination in the scene";
  if (!hunts_.empty() && fireInput_.empty())
    return "the level hunts sharks, but the scene gives the boat no fire to drop";
  for (const Hunt& h : hunts_)
    if (!h.ground) return "the level's shark hunt has no hunting ground";
  return {};
}

LevelOutcome LevelScene::outcome() const {
  if (isActive(completeMenu_)) return LevelOutcome::Completed;
  if (isActive(failedMenu_)) return LevelOutcome::Failed;
  if (isActive(timesUpMenu_)) return LevelOutcome::TimesUp;
  return LevelOutcome::Running;
}

Goal LevelScene::goal() const {
  // A stop the boat has not been released from comes first, then a hunt
  // whose target is not met, then the way to an open destination.
  for (const Stop& s : stops_)
    if (isActive(s.object) && !isActive(s.next)) return {Goal::Kind::Stop, s.object->transform().position()};
  for (const Hunt& h : hunts_)
    if (h.counter && !isActive(h.next) && h.ground)
      return {Goal::Kind::Hunt, h.ground->transform().position(), h.sharkPath.empty() ? nullptr : &h.sharkPath};
  for (const Ref<SceneObject>& d : destinations_)
    if (isActive(d)) return {Goal::Kind::Drive, d->transform().position()};
  return {};
}

SceneObject* LevelScene::boat() {
  if (isActive(boat_)) return boat_.get();
  int64_t frame = engine_.clock().frameCount();
  if (boatSearchedAt_ >= 0 && frame - boatSearchedAt_ < kBoatSearchFrames) return nullptr;
  boatSearchedAt_ = frame;
  boat_ = nullptr;
  for (Component* c : componentsNamed(engine_.world(), nullptr, "BoatController"))
    if (c->isActiveAndEnabled()) {
      boat_ = &c->object();
      break;
    }
  return boat_.get();
}

bool LevelScene::crossingClear(Vec3 at, float coming, float leaving) {
  bool clear = true;
  for (Hunt& h : hunts_) {
    h.lastDistance.resize(h.pathSharks.size(), std::numeric_limits<float>::max());
    for (size_t i = 0; i < h.pathSharks.size(); ++i) {
      if (!isActive(h.pathSharks[i])) continue;
      Vec3 d = h.pathSharks[i]->transform().position() - at;
      d.y = 0;
      float now = d.length();
      if (now < leaving || (now < coming && now < h.lastDistance[i])) clear = false;
      h.lastDistance[i] = now;
    }
  }
  return clear;
}

int LevelScene::stars() const {
  if (!gameManager_) return 0;
  Value v = fieldValue(*gameManager_, "starsRecieved");
  return v.isInt() ? int(v.asInt()) : 0;
}

double LevelScene::timeLeft() const { return globalNumber("TimeManager.maxTime", 0); }

}  // namespace sea
