// The waypoint path mover, from the waypoint package. A WaypointMover moves
// its object from waypoint to waypoint at `speed`, turning to face its way.
//
// It is a script: the engine calls it every frame (onFrame, scaled frame
// time). It heads for one waypoint at a time, in list order, and the distance
// a frame allows carries on past a waypoint towards the next, so the speed
// holds through the corners. After the last waypoint a `loop` path heads for
// the first again; an open one stops on the last and is finished. Waypoints
// whose objects are gone are passed over. Within one frame it goes at most
// once round the path.
//
// Facing: with `faceDirection` the object turns towards the way it is going,
// up to `turnSpeed` degrees per second (0: at once). Switch the mover off
// with setEnabled(false): it stops where it is and keeps its place in the path.
#pragma once

#include <vector>

#include "platform/script.h"

namespace sea {

class WaypointMover : public Script {
 public:
  std::vector<Ref<Transform>> waypoints;
  float speed = 2;           // units per second
  bool loop = true;          // closed path: after the last comes the first
  bool faceDirection = true;
  float turnSpeed = 180;     // degrees per second; 0 turns at once

  // The waypoint it is heading for (on a finished path: the last one).
  int targetIndex() const { return target_; }
  // An open path whose last waypoint has been reached.
  bool finished() const { return finished_; }

  void onFrame() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<WaypointMover>& t);

 private:
  bool anyWaypointLeft() const;
  void headForNext();
  void face(Vec3 direction, float dt);

  int target_ = 0;
  bool finished_ = false;
};

}  // namespace sea
