// The switch between the boat and going on foot. It holds the two sets of
// objects (boat: vehicle camera, boat, its on-screen controls; on foot: the
// first-person player, its controller, HUD and canvas), shows one set and
// hides the other, and each time the player leaves the boat puts the on-foot
// character where the boat is. Every gameplay scene starts in the boat.
//
// Going ashore needs land: the ground under the boat's landing mark (its
// first child, at the bow) must be dry or shallow enough to wade
// (kDeepestWade). Elsewhere the leave-boat button is offered greyed out,
// and asking to go ashore says why on the HUD and keeps the player aboard.
// The boat is looked up again whenever the one held is gone (the vehicle
// set-up keeps one hull of two), so the character is always put at the
// hull that is there.
#pragma once

#include <optional>

#include "platform/script.h"

namespace sea {

class KitController : public Script {
 public:
  Ref<SceneObject> KestoCamera;
  Ref<SceneObject> Player;        // the boat: the first child of PlayerHolder
  Ref<SceneObject> PlayerHolder;
  Ref<SceneObject> ManHolder;     // first child: the character; its first child: the viewpoint
  Ref<SceneObject> firstPerson;
  Ref<SceneObject> firstPersonGUI;
  Ref<SceneObject> fpsCanvas;
  Ref<SceneObject> fstpController;
  Ref<SceneObject> KestoGUI;
  Ref<SceneObject> manBTN;
  Ref<SceneObject> boatBTN;

  static constexpr float kDeepestWade = 1.0f;  // metres of water the player may step into

  void onCreate() override;
  void onStart() override { BoatControllerActivate(); }
  // Aboard: the leave-boat button is offered only where there is land.
  void onFrame() override;
  void BoatControllerActivate();
  void FirstPersonActivate();
  void PlayerPosition();
  void SetPlayer();

  // Where the player would step ashore: the ground under the landing mark, or none at sea.
  std::optional<Vec3> LandAhead();

  static void describe(TypeInfo<KitController>& t);

 private:
  SceneObject* character() const;
  SceneObject* boat();
};

}  // namespace sea
