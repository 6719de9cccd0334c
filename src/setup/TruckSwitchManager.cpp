// Vehicle set-up, control modes and the power-up.
#include "setup/TruckSwitchManager.h"

#include "kits/boat/BoatController.h"
#include "setup/SteeringModes.h"

namespace sea {

namespace {
// Settles the chosen vehicle once at level start: one hull pair is kept and painted, the other is
// destroyed, and a single failure sequence is left. Those removals are final, so a second vehicle
// cannot be picked within the same scene. Steering has two halves that the mode buttons combine:
// which control set is on screen, and the boat kit's static switches, which onStart reads back.
// The power-up hands the kept boat the differences between the added and default engine values, so
// onStart must have run before changePower.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// The power-up's extra engine push (newtons) and engine speed (rpm).
constexpr float kExtraTourque = 3000;
constexpr float kExtraRPM = 4000;
}  // namespace

// The raised values are worked out first, from the scene's defaults: a default torque of 1000
// gives 4000. SELECTED_TRUCK is static and must be set before this runs. The last step only brings
// back the matching control set; the kit's switch is already on.
void TruckSwitchManager::onStart() {
  addedEngineTourque = defaultEngineTourque + kExtraTourque;
  addedEngineRPM = defaultEngineRPM + kExtraRPM;
  switchManager(SELECTED_TRUCK);
  if (BoatKitSettings::steerByAccelerometer) useStreeingNow();  // the gamepad, chosen in an earlier level
}

// Vehicle 2, for example, goes to nowInP3: the second hull in white with the third failure
// sequence. The method names count from 1, the vehicle numbers from 0.
void TruckSwitchManager::switchManager(int levelNumber) {
  switch (levelNumber) {
    case 0: nowInP1(); break;
    case 1: nowInP2(); break;
    case 2: nowInP3(); break;
    case 3: nowInP4(); break;
    default: break;  // both hulls, all failure sequences and the scene's paint stay
  }
}

// The order matters: paintFirstHull reaches through B1 and throws if its mesh is missing, so the
// hull pair is settled before painting, and the failure sequences are sorted out only once
// painting has succeeded.
void TruckSwitchManager::nowInP1() {
  keepHull(P1, B1, P2, B2);
  paintFirstHull(P1Texture);
  keepFailureVideo(levelFailedVideo1);
}

void TruckSwitchManager::nowInP2() {
  keepHull(P1, B1, P2, B2);
  paintFirstHull(P2Texture);
  keepFailureVideo(levelFailedVideo2);
}

void TruckSwitchManager::nowInP3() {
  keepHull(P2, B2, P1, B1);
  paintSecondHull(kWhite);
  keepFailureVideo(levelFailedVideo3);
}

void TruckSwitchManager::nowInP4() {
  keepHull(P2, B2, P1, B1);
  paintSecondHull(kRed);
  keepFailureVideo(levelFailedVideo4);
}

void TruckSwitchManager::keepHull(const Ref<SceneObject>& P, const Ref<SceneObject>& B, const Ref<SceneObject>& dropP,
                                  const Ref<SceneObject>& dropB) {
  // Both halves of the pair are switched on here, so the scene may hold them inactive.
  P->setActive(true);
  B->setActive(true);
  destroy(*dropP);
  destroy(*dropB);
  // The minimap is given the drivable boat's transform, not that of the painted model B.
  Map->follow(&P->transform());
}

// This hull's paints differ by texture, the second hull's by colour, hence two paint methods. Both
// renderers must get the same paint or the boat shows two liveries.
void TruckSwitchManager::paintFirstHull(const TexturePtr& paint) {
  paintedMeshOf(*B1, "B1").setMainTexture(paint);
  boat1Texture->material().setMainTexture(paint);
}

void TruckSwitchManager::paintSecondHull(Color paint) {
  boat2Texture->material().setColor(paint);
  paintedMeshOf(*B2, "B2").setColor(paint);
}

Material& TruckSwitchManager::paintedMeshOf(SceneObject& model, const char* name) {
  // Each step down the hierarchy may come back null; the chain carries the null on, so one check
  // at the end covers a missing holder, mesh or renderer.
  SceneObject* holder = model.child(0);
  SceneObject* mesh = holder ? holder->child(0) : nullptr;
  Renderer* renderer = mesh ? mesh->getComponent<Renderer>() : nullptr;
  if (!renderer)
    throw MissingReference(std::string(name) + " has no painted mesh (a renderer on the first child of its first child)");
  return renderer->material();
}

// The failure cue looks up an active object by tag, so the kept holder has to be active and the
// others gone for it to start this vehicle's sequence. `kept` must be one of the four fields,
// since it is matched against them.
void TruckSwitchManager::keepFailureVideo(const Ref<SceneObject>& kept) {
  for (auto* video : {&levelFailedVideo1, &levelFailedVideo2, &levelFailedVideo3, &levelFailedVideo4}) {
    if (*video == kept)
      (*video)->setActive(true);
    else
      destroy(**video);
  }
}

void TruckSwitchManager::showControls(const Ref<SceneObject>& shown) {
  for (Ref<SceneObject>* set : {&streeing, &btns, &tlit}) (*set)->setActive(*set == shown);
}

// Despite its name this shows the tilt set, the one used with the gamepad, and leaves the kit's
// switches alone.
void TruckSwitchManager::useStreeingNow() { showControls(tlit); }

// The wheel and the keys move the rudder step by step: both switches off.
void TruckSwitchManager::useWheelNow() {
  showControls(streeing);
  steering::useTilt();
}

void TruckSwitchManager::useKeysNow() {
  showControls(btns);
  steering::useTilt();
}

// Shows the tilt set and turns the accelerometer switch on; that switch is what onStart checks in
// the next level.
void TruckSwitchManager::usePadNow() {
  useStreeingNow();
  useBTNnow();
}

void TruckSwitchManager::useBTNnow() { steering::useButtons(); }

void TruckSwitchManager::useTiltNow() { steering::useTilt(); }

// The flag reads the opposite way to its name: from false, the first call sets it true, hides the
// wheel and shows the buttons; the next call swaps them back. The kit's switches are not touched.
void TruckSwitchManager::toggleControls() {
  bool wasStreering = isStreering;
  isStreering = !isStreering;
  streeing->setActive(wasStreering);
  btns->setActive(isStreering);
}

void TruckSwitchManager::changePower() {
  isPoweredUP = !isPoweredUP;
  bool reached = false;
  for (const Ref<SceneObject>* model : {&P1, &P2}) {
    // The hull that was not chosen has been destroyed, so it is passed over whether its reference
    // is already empty or it is still being removed.
    SceneObject* hull = model->get();
    if (!hull || hull->isDestroying()) continue;
    // The boat may be switched off while the player is ashore: the power-up still holds.
    BoatController* boat = hull->getComponentInChildren<BoatController>(true);
    if (!boat) continue;
    // The boat receives the increases, not the totals: with the amounts from onStart, 3000 of
    // torque and 4000 rpm.
    if (isPoweredUP)
      boat->powerUp(addedEngineTourque - defaultEngineTourque, addedEngineRPM - defaultEngineRPM);
    else
      boat->clearPowerUp();
    reached = true;
  }
  if (!reached) logWarning(object().path() + ": no boat (BoatController under P1 or P2) to power up");
}

// The quoted names are separate from the C++ members, so renaming a member leaves its registered
// name unchanged.
void TruckSwitchManager::describe(TypeInfo<TruckSwitchManager>& t) {
  t.field("P1", &TruckSwitchManager::P1);
  t.field("B1", &TruckSwitchManager::B1);
  t.field("P2", &TruckSwitchManager::P2);
  t.field("B2", &TruckSwitchManager::B2);
  t.field("boat1Texture", &TruckSwitchManager::boat1Texture);
  t.field("boat2Texture", &TruckSwitchManager::boat2Texture);
  t.field("P1Texture", &TruckSwitchManager::P1Texture);
  t.field("P2Texture", &TruckSwitchManager::P2Texture);
  t.field("levelFailedVideo1", &TruckSwitchManager::levelFailedVideo1);
  t.field("levelFailedVideo2", &TruckSwitchManager::levelFailedVideo2);
  t.field("levelFailedVideo3", &TruckSwitchManager::levelFailedVideo3);
  t.field("levelFailedVideo4", &TruckSwitchManager::levelFailedVideo4);
  t.field("Map", &TruckSwitchManager::Map);
  t.field("streeing", &TruckSwitchManager::streeing);
  t.field("btns", &TruckSwitchManager::btns);
  t.field("tlit", &TruckSwitchManager::tlit);
  t.field("isStreering", &TruckSwitchManager::isStreering);
  t.field("defaultEngineTourque", &TruckSwitchManager::defaultEngineTourque);
  t.field("defaultEngineRPM", &TruckSwitchManager::defaultEngineRPM);
  t.field("defaultTruckSpeed", &TruckSwitchManager::defaultTruckSpeed);
  t.field("addedEngineTourque", &TruckSwitchManager::addedEngineTourque);
  t.field("addedEngineRPM", &TruckSwitchManager::addedEngineRPM);
  t.field("addedTruckSpeed", &TruckSwitchManager::addedTruckSpeed);
  t.field("isPoweredUP", &TruckSwitchManager::isPoweredUP);
  t.op("switchManager", &TruckSwitchManager::switchManager);
  t.op("nowInP1", &TruckSwitchManager::nowInP1);
  t.op("nowInP2", &TruckSwitchManager::nowInP2);
  t.op("nowInP3", &TruckSwitchManager::nowInP3);
  t.op("nowInP4", &TruckSwitchManager::nowInP4);
  t.op("useStreeingNow", &TruckSwitchManager::useStreeingNow);
  t.op("useBTNnow", &TruckSwitchManager::useBTNnow);
  t.op("useTiltNow", &TruckSwitchManager::useTiltNow);
  t.op("toggleControls", &TruckSwitchManager::toggleControls);
  t.op("useWheelNow", &TruckSwitchManager::useWheelNow);
  t.op("useKeysNow", &TruckSwitchManager::useKeysNow);
  t.op("usePadNow", &TruckSwitchManager::usePadNow);
  t.op("changePower", &TruckSwitchManager::changePower);
  t.global("SELECTED_TRUCK", &TruckSwitchManager::SELECTED_TRUCK);
}

SEA_REGISTER(TruckSwitchManager);

}  // namespace sea
