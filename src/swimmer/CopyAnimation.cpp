// Bone copying between two rigs.
#include "swimmer/CopyAnimation.h"

namespace sea {

// Makes one rig follow another by adding each twin bone's change since the start to this bone's
// own starting pose, so the two rigs may differ in their rest poses. bonePath climbs from the bone
// to "Bip01", giving for example "Bip01/Arm/Hand"; onStart looks that path up from the root and
// records both poses; onLateFrame applies the difference. The poses found at onStart count as
// rest.
std::string CopyAnimation::bonePath(const Transform& bone) {
  std::string path = bone.object().name();
  for (const Transform* t = &bone;;) {
    if (t->object().name() == "Bip01") return path;
    t = t->parent();
    if (!t) return {};
    path = t->object().name() + "/" + path;
  }
}

void CopyAnimation::onStart() {
  Transform& self = transform();
  defaultLocalPosition = self.localPosition();
  defaultLocalRotation = self.localRotation();
  defaultLocalScale = self.localScale();
  const std::string path = bonePath(self);
  Transform* twin = path.empty() ? nullptr : self.root().find(path);
  if (!twin) {
    log("The bone object " + object().name() + " couldn't find its pair with the CopyAnimation script.");
    // Removes this script, not the bone; pair stays as it was.
    destroy(*this);
    return;
  }
  pair = twin;
  pairDefaultLocalPosition = twin->localPosition();
  pairDefaultLocalRotation = twin->localRotation();
  pairDefaultLocalScale = twin->localScale();
}

void CopyAnimation::onLateFrame() {
  if (!pair) return;
  Transform& self = transform();
  // If the twin rests at 1.0 and is now at 1.2, a bone resting at 1.1 goes to 1.3.
  self.setLocalPosition(defaultLocalPosition + (pair->localPosition() - pairDefaultLocalPosition));
  // The inverse of the twin's rest rotation times its present one is its turn since rest; an
  // unmoved twin gives no turn.
  self.setLocalRotation(defaultLocalRotation * (pairDefaultLocalRotation.inverse() * pair->localRotation()));
  self.setLocalScale(defaultLocalScale + (pair->localScale() - pairDefaultLocalScale));
}

void CopyAnimation::describe(TypeInfo<CopyAnimation>& t) {
  using C = CopyAnimation;
  t.field("pair", &C::pair);
  t.field("defaultLocalPosition", &C::defaultLocalPosition);
  t.field("defaultLocalRotation", &C::defaultLocalRotation);
  t.field("defaultLocalScale", &C::defaultLocalScale);
  t.field("pairDefaultLocalPosition", &C::pairDefaultLocalPosition);
  t.field("pairDefaultLocalRotation", &C::pairDefaultLocalRotation);
  t.field("pairDefaultLocalScale", &C::pairDefaultLocalScale);
}

SEA_REGISTER(CopyAnimation);

}  // namespace sea
