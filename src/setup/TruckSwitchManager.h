// Applies the chosen vehicle at level start. Its static `SELECTED_TRUCK` is
// the chosen vehicle number (0 … 3). Vehicles 0 and 1 share the first hull
// (`P1`/`B1`) with two textures, 2 and 3 the second hull (`P2`/`B2`) white
// and red; each keeps its own failure sequence and the minimap follows the
// kept hull. Also the on-screen control-mode buttons and the boat's power-up.
//
// Steering modes on the desktop: the wheel (the on-screen wheel, or the
// keys, move the rudder step by step), the keys (the on-screen arrows) and
// the gamepad (the stick stands in for the phone's tilt and is used as it
// is; the tilt set shows how to steer). Each mode button shows its control
// set and sets the kit's switches; a level opens with the gamepad's set when
// the gamepad was chosen before, else with the scene's.
#pragma once

#include "kits/minimap/MinimapController.h"
#include "platform/render.h"
#include "platform/script.h"

namespace sea {

class TruckSwitchManager : public Script {
 public:
  static inline int SELECTED_TRUCK = 0;

  // Model pairs: `P` the drivable boat, `B` carries the painted mesh as the
  // first child of its first child.
  Ref<SceneObject> P1, B1, P2, B2;
  Ref<Renderer> boat1Texture, boat2Texture;  // one further renderer of each hull
  TexturePtr P1Texture, P2Texture;           // the first hull's two paints
  Ref<SceneObject> levelFailedVideo1, levelFailedVideo2, levelFailedVideo3, levelFailedVideo4;
  Ref<MinimapController> Map;
  Ref<SceneObject> streeing, btns, tlit;  // wheel, buttons, tilt control sets
  bool isStreering = false;

  // The power-up: set in the scene, raised amounts worked out at start.
  float defaultEngineTourque = 0, defaultEngineRPM = 0, defaultTruckSpeed = 0;
  float addedEngineTourque = 0, addedEngineRPM = 0, addedTruckSpeed = 0;
  bool isPoweredUP = false;

  void onStart() override;

  // `levelNumber` is the vehicle number 0 … 3; any other applies none.
  void switchManager(int levelNumber);
  void nowInP1();
  void nowInP2();
  void nowInP3();
  void nowInP4();

  void useStreeingNow();
  void useBTNnow();
  void useTiltNow();
  // Alternates the wheel and the button control sets.
  void toggleControls();
  // The three steering modes: its control set shown, the kit's switches set.
  void useWheelNow();
  void useKeysNow();
  void usePadNow();

  // Flips the power-up: while on, the kept boat's engine pushes
  // `addedEngineTourque - defaultEngineTourque` harder and revs
  // `addedEngineRPM - defaultEngineRPM` higher.
  void changePower();

  static void describe(TypeInfo<TruckSwitchManager>& t);

 private:
  // Activates one hull pair, destroys the other, centres the minimap on it.
  void keepHull(const Ref<SceneObject>& P, const Ref<SceneObject>& B, const Ref<SceneObject>& dropP,
                const Ref<SceneObject>& dropB);
  void paintFirstHull(const TexturePtr& paint);
  void paintSecondHull(Color paint);
  // Activates the kept failure sequence and destroys the other three.
  void keepFailureVideo(const Ref<SceneObject>& kept);
  // Shows one control set and hides the other two.
  void showControls(const Ref<SceneObject>& shown);
  // The own material of a model's painted mesh, the first child of its first child.
  static Material& paintedMeshOf(SceneObject& model, const char* name);
};

}  // namespace sea
