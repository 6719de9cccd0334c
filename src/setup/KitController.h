// The switch between the boat and going on foot. It holds the two sets of
// objects (boat: vehicle camera, boat, its on-screen controls; on foot: the
// first-person player, its controller, HUD and canvas), shows one set and
// hides the other, and each time the player leaves the boat puts the on-foot
// character where the boat is; ashore the character walks with the player
// (its feet at the player's), and back aboard it stays where it stood.
// Every gameplay scene starts in the boat.
// The boat is the hull the vehicle set-up keeps, also in the first frames
// while the other hull is on its way out; the minimap, when it is given,
// follows the boat, and the player on foot while ashore.
//
// Going ashore needs land: the ground under the boat's landing mark (its
// first child, at the bow) must be dry or shallow enough to wade
// (kDeepestWade). Elsewhere the leave-boat button is offered greyed out,
// and asking to go ashore says why on the HUD and keeps the player aboard.
#pragma once

#include <optional>

#include "platform/script.h"

namespace sea {

class MinimapController;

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
  Ref<MinimapController> Map;     // optional: the minimap, centred on whichever the player is in

  static constexpr float kDeepestWade = 1.0f;  // metres of water the player may step into

  void onCreate() override;
  void onStart() override { BoatControllerActivate(); }
  // Aboard: the leave-boat button is offered only where there is land.
  // Ashore: the character keeps to the player.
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
  // The kept hull, looked up again while Player is empty or on its way out.
  SceneObject* boat();
  void mapFollows(Ref<SceneObject>& followed);
  void characterFollows();
  bool ashore_ = false;
};

}  // namespace sea
