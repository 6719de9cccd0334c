// Boat and on-foot switching.
#include "setup/KitController.h"

#include "kits/minimap/MinimapController.h"
#include "kits/survival/HudMessage.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "setup/KeptHull.h"

namespace sea {

namespace {
// A reference left empty in the scene is passed over, so each object in the two sets is optional.
void show(Ref<SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

// Null without a ManHolder, so callers test the result.
SceneObject* KitController::character() const { return ManHolder ? ManHolder->child(0) : nullptr; }

// The first lookup may still take a hull that gets marked for removal later in the frame; the
// delayed one settles on the hull that stayed.
void KitController::onCreate() {
  SetPlayer();
  callLater("SetPlayer", 2);
}

void KitController::SetPlayer() {
  Player = PlayerHolder ? keptHull(*PlayerHolder) : nullptr;
  Player.setLabel("Player");
}

// Using this instead of Player directly keeps callers off a hull that is being removed. It also
// refreshes Player as a side effect, and may still return null.
SceneObject* KitController::boat() {
  if (!Player || Player->isDestroying()) SetPlayer();
  return Player.get();
}

// Casts a ray from 2 m above the landing mark, 2 + 1 + 3 = 6 m down, and lets the first collider
// that is not part of the boat decide. Heights count from a sea level of y = 0: ground at -0.7 is
// returned, ground at -1.4 gives none.
std::optional<Vec3> KitController::LandAhead() {
  SceneObject* hull = boat();
  SceneObject* mark = hull ? hull->child(0) : nullptr;
  if (!mark) return std::nullopt;
  const Ray down{mark->transform().position() + Vec3{0, 2, 0}, Vec3{0, -1, 0}};
  for (const RaycastHit& h : Physics::raycastAll(down, 2 + kDeepestWade + 3, kAllLayers, TriggerQuery::Ignore)) {
    if (h.collider->transform().isChildOf(hull->transform())) continue;  // the boat itself
    if (h.point.y >= -kDeepestWade) return h.point;
    break;
  }
  return std::nullopt;
}

void KitController::onFrame() {
  // Must come before the return below, because going ashore hides manBTN.
  if (ashore_) characterFollows();
  if (!manBTN || !manBTN->activeInHierarchy()) return;
  // The ray is cast each frame, but only while the button shows.
  if (auto* button = manBTN->getComponent<Button>()) button->interactable = LandAhead().has_value();
}

void KitController::characterFollows() {
  SceneObject* man = character();
  if (!man || !firstPerson) return;
  man->transform().setPosition(firstPerson->transform().position());
  man->transform().setRotation(firstPerson->transform().rotation());
}

// Without a map or an object to follow, the map keeps its present target.
void KitController::mapFollows(Ref<SceneObject>& followed) {
  if (Map && followed) Map->follow(&followed->transform());
}

void KitController::BoatControllerActivate() {
  show(KestoCamera, true);
  show(firstPerson, false);
  show(firstPersonGUI, false);
  show(KestoGUI, true);
  // Called only to refresh Player, so that the next line shows the kept hull.
  boat();
  show(Player, true);
  if (SceneObject* man = character()) man->setActive(false);
  show(fpsCanvas, false);
  show(manBTN, true);
  show(boatBTN, false);
  show(fstpController, false);
  // Back from the shore: the map takes the boat again (at the start the set-up gives it the kept hull).
  if (ashore_) mapFollows(Player);
  // Cleared after the map check above, which needs to know whether the player was ashore.
  ashore_ = false;
}

// Puts the character on the boat's landing mark and the first-person player at the character's
// viewpoint, both facing as the mark does. Without a character or a mark nothing moves.
void KitController::PlayerPosition() {
  SceneObject* man = character();
  SceneObject* hull = boat();
  SceneObject* boatMark = hull ? hull->child(0) : nullptr;
  if (!man || !boatMark) {
    logWarning("KitController: no character or boat to place the character at");
    return;
  }
  man->transform().setPosition(boatMark->transform().position());
  man->transform().setRotation(boatMark->transform().rotation());
  if (!firstPerson) return;
  // The viewpoint is a child of the character, so it is read only after the character has been
  // moved.
  if (SceneObject* view = man->child(0)) firstPerson->transform().setPosition(view->transform().position());
  firstPerson->transform().setRotation(man->transform().rotation());
}

// Tests for land itself instead of relying on the greyed-out button, as this is also registered as
// an operation. A refusal returns before anything is switched.
void KitController::FirstPersonActivate() {
  if (!LandAhead()) {
    HudMessage::Show("这里没有陆地，把船开到岸边再上岸");
    return;
  }
  PlayerPosition();
  show(fstpController, true);
  if (SceneObject* man = character()) man->setActive(true);
  show(manBTN, false);
  show(boatBTN, true);
  show(firstPerson, true);
  show(firstPersonGUI, true);
  show(fpsCanvas, true);
  // LandAhead has already refreshed Player through boat(), so this hides the kept hull.
  show(Player, false);
  show(KestoCamera, false);
  show(KestoGUI, false);
  mapFollows(firstPerson);
  // From here on onFrame moves the character along, and the next return to the boat hands the map
  // back.
  ashore_ = true;
}

void KitController::describe(TypeInfo<KitController>& t) {
  t.field("KestoCamera", &KitController::KestoCamera);
  t.field("Player", &KitController::Player);
  t.field("PlayerHolder", &KitController::PlayerHolder);
  t.field("ManHolder", &KitController::ManHolder);
  t.field("firstPerson", &KitController::firstPerson);
  t.field("firstPersonGUI", &KitController::firstPersonGUI);
  t.field("fpsCanvas", &KitController::fpsCanvas);
  t.field("fstpController", &KitController::fstpController);
  t.field("KestoGUI", &KitController::KestoGUI);
  t.field("manBTN", &KitController::manBTN);
  t.field("boatBTN", &KitController::boatBTN);
  t.field("Map", &KitController::Map);
  t.op("BoatControllerActivate", &KitController::BoatControllerActivate);
  t.op("FirstPersonActivate", &KitController::FirstPersonActivate);
  t.op("PlayerPosition", &KitController::PlayerPosition);
  t.op("SetPlayer", &KitController::SetPlayer);
}

SEA_REGISTER(KitController);

}  // namespace sea
