// Keeps its object with the boat the level is driven in: every late frame it
// takes the position and heading of the player holder's first child that is
// not being removed (the vehicle set-up removes the hull not chosen). What
// rides on it — the driving camera, the level 1 children, the point the
// sharks swim at — follows whichever hull was kept. While the boat is
// switched off (an ambush, a failure, on foot) it stays where the boat was.
#pragma once

#include "platform/script.h"

namespace sea {

class BoatFollower : public Script {
 public:
  Ref<SceneObject> playerHolder;

  void onStart() override;
  void onLateFrame() override;

  static void describe(TypeInfo<BoatFollower>& t);

 private:
  void follow();
};

}  // namespace sea
