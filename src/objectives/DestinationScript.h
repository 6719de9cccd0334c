// What the final destination and an intermediate stop have in common: the
// level controller, the arriving boat's rigid body, the boat and destination
// cameras, the tag an arrival must carry, and the operations that switch to
// the destination view, stop the boat and complete the level.
#pragma once

#include <string>

#include "objectives/ObjectivePanelScript.h"
#include "platform/physics.h"
#include "progress/GameManager.h"

namespace sea {

class DestinationScript : public ObjectivePanelScript {
 public:
  Ref<GameManager> mGameManager;  // looked up before the first frame
  Ref<Rigidbody> playerRigidbody; // set on arrival; empty when the arrival has no body
  Ref<SceneObject> carCamra;
  Ref<SceneObject> DestinationCamra;
  std::string Tag;

  void onStart() override;

  // Destination camera on, boat camera off.
  void showFireWorks();
  // Makes the arrived boat kinematic: the physics stops moving it.
  void stopTheTruck();
  void gameComplete();

 protected:
  bool carriesTag(const SceneObject& arriving) const { return arriving.compareTag(Tag); }
  // Remembers the body of the arriving collider (empty without one).
  void takeArrivingBody(Collider& arriving);
  // Sets the arrived body kinematic or not; without one there is nothing to hold.
  void holdBoat(bool held);

  // The four fields both kinds list first, in their order.
  template <class T>
  static void describeArrivalFields(TypeInfo<T>& t) {
    t.field("mGameManager", &DestinationScript::mGameManager);
    t.field("playerRigidbody", &DestinationScript::playerRigidbody);
    t.field("carCamra", &DestinationScript::carCamra);
    t.field("DestinationCamra", &DestinationScript::DestinationCamra);
  }
  template <class T>
  static void describeArrivalOps(TypeInfo<T>& t) {
    describePanelOps(t);
    t.op("showFireWorks", &DestinationScript::showFireWorks);
    t.op("stopTheTruck", &DestinationScript::stopTheTruck);
    t.op("gameComplete", &DestinationScript::gameComplete);
  }
};

}  // namespace sea
