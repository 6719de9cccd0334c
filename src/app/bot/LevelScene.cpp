// Surveying the level's objects and reading them frame by frame.
#include "app/bot/LevelScene.h"

#include <limits>

#include "app/bot/SceneLookup.h"
#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/physics.h"

namespace sea {

namespace {

// An empty reference counts as inactive, so goal() treats a stop or hunt without a next object as
// not finished yet.
bool isActive(const Ref<SceneObject>& obj) { return obj && obj->activeInHierarchy(); }

// Frames between two searches for a vehicle or the player on foot while
// there is none (the failure sequence, a cut scene or the other of the two
// has taken over).
constexpr int64_t kSearchFrames = 30;
// Ground is looked for straight down from this height; the player wades
// where it lies no deeper than kWadingDepth under the sea.
constexpr float kLookDownFrom = 50;
constexpr float kWadingDepth = -1.2f;

}  // namespace

// Looks the level's objects up by component name once and keeps references, which the other
// methods then test for being active at each call. The lists are only added to, so a second call
// on the same object would enter everything twice.
void LevelScene::survey(int levelIndex) {
  World& world = engine_.world();
  SceneObject* group = nullptr;
  if (Component* setUp = firstComponentNamed(world, "PlayerPositionManager"))
    group = referencedObject(world, *setUp, "levelItems", levelIndex);
  // Kept so that missingForPlay can refuse a level whose group was not found.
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
      // Activity is judged at the moment of the survey: a shark switched on later is not watched
      // by crossingClear.
      if (!mover->object().compareTag("Sharks") || !mover->object().activeInHierarchy()) continue;
      // All path sharks go to the first hunt, even when the level has several.
      Hunt& hunt = hunts_.front();
      hunt.pathSharks.emplace_back(&mover->object());
      // The first shark that yields points gives the loop; later ones are still collected, because
      // crossingClear must watch each of them.
      if (!hunt.sharkPath.empty()) continue;
      Value points = fieldValue(*mover, "waypoints");
      for (size_t i = 0; points.isList() && i < points.asList().size(); ++i)
        if (SceneObject* p = referencedObject(world, *mover, "waypoints", int(i)))
          hunt.sharkPath.push_back(p->transform().position());
    }
  for (Component* c : componentsNamed(world, group, "DestinationManager")) destinations_.push_back(&c->object());
  // Hunters that come for the player and walkers that follow it.
  for (const char* kind : {"EnemyHealth", "EnemyMovePunching"})
    for (Component* c : componentsNamed(world, group, kind)) hunters_.emplace_back(&c->object());
  for (Component* c : componentsNamed(world, group, "PickupItem")) pickups_.emplace_back(&c->object());
  for (Component* c : componentsNamed(world, nullptr, "RecipeButton"))
    if (Value item = fieldValue(*c, "m_ItemName"); item.isString()) recipes_.emplace_back(item.asString(), &c->object());
  if (Component* fp = firstComponentNamed(world, "FirstPersonController"))
    if (SceneObject* head = referencedObject(world, *fp, "m_Camera")) view_ = &head->transform();
  if (Component* kit = firstComponentNamed(world, "KitController")) {
    leaveBoatButton_ = referencedObject(world, *kit, "manBTN");
    boardButton_ = referencedObject(world, *kit, "boatBTN");
  }
  // Only a level with a hunt looks for the fire input. LevelPilot leaves fire out of its orders
  // while the name is empty.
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
  // The level-complete panel is required because outcome() can tell a win only by that panel being
  // active.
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

// Returns the object found earlier while it stays active, and searches the whole scene only when
// it is not. Searches are at least kSearchFrames apart: after one at frame 100 that finds nothing,
// calls return nullptr until frame 130. An object lost long after the last search is looked for
// again at once.
SceneObject* LevelScene::activeWith(const char* typeName, Found& found) {
  if (isActive(found.object)) return found.object.get();
  int64_t frame = engine_.clock().frameCount();
  if (found.searchedAt >= 0 && frame - found.searchedAt < kSearchFrames) return nullptr;
  found.searchedAt = frame;
  // Cleared first, so that a search without a result returns nullptr and not the old inactive
  // object.
  found.object = nullptr;
  for (Component* c : componentsNamed(engine_.world(), nullptr, typeName))
    if (c->isActiveAndEnabled()) {
      found.object = &c->object();
      break;
    }
  return found.object.get();
}

SceneObject* LevelScene::boat() { return activeWith("BoatController", boat_); }

SceneObject* LevelScene::walker() { return activeWith("FirstPersonController", walker_); }

SceneObject* LevelScene::leaveBoatButton() const {
  return isActive(leaveBoatButton_) ? leaveBoatButton_.get() : nullptr;
}

SceneObject* LevelScene::boardButton() const { return isActive(boardButton_) ? boardButton_.get() : nullptr; }

// Height is ignored, and a thing exactly `within` away does not count. LevelPilot takes nullptr to
// mean that the thing has been picked up or cannot be had, and goes on to its next route point.
SceneObject* LevelScene::pickupNear(Vec3 at, float within) const {
  SceneObject* nearest = nullptr;
  float best = within;
  for (const Ref<SceneObject>& p : pickups_) {
    if (!isActive(p)) continue;
    Vec3 d = p->transform().position() - at;
    d.y = 0;
    if (d.length() < best) {
      best = d.length();
      nearest = p.get();
    }
  }
  return nearest;
}

// A button that exists but is not showing also gives nullptr, which is how LevelPilot::craft tells
// that the window is not up yet.
SceneObject* LevelScene::recipeButton(const std::string& item) const {
  for (const auto& [name, button] : recipes_)
    if (name == item && isActive(button)) return button.get();
  return nullptr;
}

// The list is refilled at each call, so the returned reference shows the hunters' places only
// until the next one.
const std::vector<Vec3>& LevelScene::threats() {
  threats_.clear();
  for (const Ref<SceneObject>& h : hunters_)
    if (isActive(h)) threats_.push_back(h->transform().position());
  return threats_;
}

bool LevelScene::walkableAt(Vec3 at) {
  RaycastHit hit;
  // The ray is 50 + 1.2 = 51.2 long and so ends at y -1.2: ground at -1 is hit and can be waded,
  // ground at -2 is out of reach.
  return Physics::raycast(Vec3{at.x, kLookDownFrom, at.z}, Vec3{0, -1, 0}, hit, kLookDownFrom - kWadingDepth,
                          kAllLayers, TriggerQuery::Ignore);
}

// Tells coming from leaving by comparing each shark's distance with that of the previous call, so
// it should be called frame after frame with the same point. With limits 22 and 6, a shark going
// from 20 to 19 closes the crossing, one going from 10 to 11 does not, and one at 5 closes it
// either way.
bool LevelScene::crossingClear(Vec3 at, float coming, float leaving) {
  bool clear = true;
  for (Hunt& h : hunts_) {
    // A shark not measured before starts at the largest float, so at the first call one within
    // `coming` counts as approaching.
    h.lastDistance.resize(h.pathSharks.size(), std::numeric_limits<float>::max());
    for (size_t i = 0; i < h.pathSharks.size(); ++i) {
      if (!isActive(h.pathSharks[i])) continue;
      Vec3 d = h.pathSharks[i]->transform().position() - at;
      d.y = 0;
      float now = d.length();
      // No early return here: the remaining sharks' distances must still be stored for the next
      // call.
      if (now < leaving || (now < coming && now < h.lastDistance[i])) clear = false;
      h.lastDistance[i] = now;
    }
  }
  return clear;
}

// Destinations count whether or not they are open yet, and one over deep water is enough for
// false. With no destinations the answer is true.
bool LevelScene::destinationsAshore() const {
  for (const Ref<SceneObject>& d : destinations_)
    if (d && !walkableAt(d->transform().position())) return false;
  return true;
}

int LevelScene::stars() const {
  if (!gameManager_) return 0;
  Value v = fieldValue(*gameManager_, "starsRecieved");
  // A missing or non-integer field counts as no stars.
  return v.isInt() ? int(v.asInt()) : 0;
}

double LevelScene::timeLeft() const { return globalNumber("TimeManager.maxTime", 0); }

}  // namespace sea
