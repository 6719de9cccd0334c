// Contact phases from the pairs of touching colliders: after each step the
// pairs are read from Bullet's contact manifolds and compared with those of
// the step before (Enter, Stay, Exit); a collider that leaves the world ends
// its pairs at once. Delivery tolerates scripts that add, remove, enable or
// disable colliders from inside a contact call.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/scene/World.h"
#include "engine/physics/PhysicsEntries.h"

namespace sea {

class ContactTracker {
 public:
  explicit ContactTracker(World& world) : world_(world) {}

  // Reads the touching pairs after a step and works out their phases.
  void record(btDispatcher& dispatcher);
  // Delivers the phases worked out by the last record.
  void deliver();
  // `c` is leaving the world: its pairs end now (delivered at once, or right
  // after the contact call that is running).
  void colliderLeaving(ColliderEntry& c);
  // True while contact calls are running: entries that leave must stay
  // allocated until it turns false.
  bool busy() const { return depth_ > 0; }

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Key {
    uint64_t lo = 0, hi = 0;
    bool trigger = false;
    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    Key key;
    ColliderEntry* a = nullptr;  // the collider with the lower id
    ColliderEntry* b = nullptr;
    bool entered = false;        // Enter was delivered
    bool listenA = false, listenB = false;  // a collision pair's sides have scripts to hear it
    bool withPoints = false;     // listenA or listenB: its points are kept
    bool gone = false;           // ended by a collider leaving during delivery
    uint32_t firstPoint = 0, pointCount = 0;  // in points_, for collision pairs with listeners
    uint32_t order = 0;          // when it was read, to sort equal keys the same way every run
  };
  struct Event {
    Pair pair;
    Phase phase;
    size_t index = 0;  // Enter and Stay: the pair's place in pairs_
  };
  // One contact point, seen from the lower-id collider.
  struct Point {
    Vec3 position;
    Vec3 normal;  // from b towards a
    float separation;
    float impulse;
  };

  void collect(btDispatcher& dispatcher);
  void merge();
  void deliverEvent(const Event& e);
  void deliverSide(const Pair& p, bool sideA, Phase phase);
  void flushExits();
  bool heard(ColliderEntry& c);
  static World::Contact contactOf(Phase phase, bool trigger);

  World& world_;
  std::vector<Pair> pairs_;   // pairs touching after the last record, sorted by key
  std::vector<Pair> fresh_;   // scratch for record
  std::vector<Point> scratchPoints_;
  std::vector<Point> points_;
  std::vector<Event> events_;
  std::vector<Pair> leaving_;  // ended by colliders leaving during delivery
  int depth_ = 0;
};

}  // namespace sea
