// The boat's fire on shark-hunting levels: a press of the fire button (the
// on-screen one or the "DropFire" input) drops a burning barrel behind the
// boat, then the button cools down. While it cools the button cannot be
// pressed, a dark cover over it shrinks with the time left and its label
// counts the seconds down. The barrel is a clone of a template that carries
// an ObjectDestructor and a trigger collider, which makes it fire to the
// sharks until it burns out.
#pragma once

#include <string>

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class FireBarrelDropper : public Script {
 public:
  Ref<SceneObject> barrelTemplate;  // under an inactive holder
  Ref<Transform> boat;
  Vec3 dropOffset{0, -0.5f, -4};    // where a barrel lands, in the boat's space
  float cooldown = 3;               // game seconds between two barrels
  std::string fireInput = "DropFire";
  Ref<Button> fireButton;           // shown while this level runs
  Ref<Image> cooldownCover;         // filled image: the share of the cooldown left
  Ref<Text> fireLabel;
  float cooldownLeft = 0;

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

  // Drops a barrel unless the button is cooling down or the boat is not
  // there (the player has left it, or the failure sequence has taken it).
  void dropBarrel();

  static void describe(TypeInfo<FireBarrelDropper>& t);

 private:
  void showCooldown();
  int clickListener_ = 0;
};

}  // namespace sea
