// Trigger boxes that hold what they overlap. A trigger only needs to know
// that something is inside it, not how deep: when the bounds of the other
// object lie wholly within a trigger box (a water volume round the whole
// sea, a hunting ground round its sharks), the pair gets one contact point
// without Bullet's distance and penetration search, which costs the most
// exactly then. A pair that only partly overlaps is told by the distance
// between the two shapes alone (GJK, margins included, without the depth
// search): it overlaps or it does not, the one thing a trigger is told, so
// enter, stay and exit come as they always did. Only when that search
// fails does the pair go through Bullet's own algorithm.
#pragma once

#include <memory>
#include <vector>

class btCollisionConfiguration;
class btCollisionDispatcher;
struct btCollisionAlgorithmCreateFunc;

namespace sea {

// Sits in front of the dispatcher's algorithms for every convex pair with a box;
// keep it alive as long as the dispatcher.
class TriggerInside {
 public:
  TriggerInside(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);
  ~TriggerInside();
  TriggerInside(const TriggerInside&) = delete;
  TriggerInside& operator=(const TriggerInside&) = delete;

 private:
  std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> funcs_;
};

}  // namespace sea
