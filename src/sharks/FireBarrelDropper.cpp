// The boat's fire button.
#include "sharks/FireBarrelDropper.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"

namespace sea {

namespace {
// The on-screen button's listener and the polled input both end in dropBarrel, which decides
// whether a barrel may fall. They share cooldownLeft: dropBarrel sets it to cooldown, onFrame
// counts it down to zero, and showCooldown turns it into the state of button, cover and label.
const char* const kReadyLabel = "投放火桶";
const char* const kCoolingLabel = "冷却 ";  // followed by the whole seconds left
}  // namespace

void FireBarrelDropper::onCreate() {
  fireButton->object().setActive(true);
  clickListener_ = fireButton->addListener([this] { dropBarrel(); });
  showCooldown();
}

void FireBarrelDropper::onDestroy() {
  // The listener captures this, so it must not outlive the dropper. An id of 0 means none was
  // registered.
  if (clickListener_ != 0 && fireButton) fireButton->removeListener(clickListener_);
}

void FireBarrelDropper::onFrame() {
  // Counted down before the input is read, so a press in the frame where the cooldown ends already
  // drops a barrel.
  cooldownLeft = std::max(0.0f, cooldownLeft - Time::deltaTime());
  if (Input::buttonDown(fireInput)) dropBarrel();
  showCooldown();
}

void FireBarrelDropper::dropBarrel() {
  // The input does not pass through the button, so its interactable flag alone would not hold back
  // a press.
  if (cooldownLeft > 0 || !boat->object().activeInHierarchy()) return;
  instantiate(*barrelTemplate, boat->transformPoint(dropOffset), boat->rotation());
  cooldownLeft = cooldown;
  showCooldown();
}

void FireBarrelDropper::showCooldown() {
  const bool cooling = cooldownLeft > 0;
  fireButton->interactable = !cooling;
  // With 1.5 of 3 seconds left the cover is half filled; testing cooldown first avoids a division
  // by zero.
  cooldownCover->setFillAmount(cooling && cooldown > 0 ? cooldownLeft / cooldown : 0);
  // Rounded up, so 2.1 seconds left shows 3 and the label does not reach 0 while still cooling.
  fireLabel->text = cooling ? kCoolingLabel + std::to_string(int(std::ceil(cooldownLeft))) : kReadyLabel;
}

void FireBarrelDropper::describe(TypeInfo<FireBarrelDropper>& t) {
  t.field("barrelTemplate", &FireBarrelDropper::barrelTemplate);
  t.field("boat", &FireBarrelDropper::boat);
  t.field("dropOffset", &FireBarrelDropper::dropOffset);
  t.field("cooldown", &FireBarrelDropper::cooldown);
  t.field("fireInput", &FireBarrelDropper::fireInput);
  t.field("fireButton", &FireBarrelDropper::fireButton);
  t.field("cooldownCover", &FireBarrelDropper::cooldownCover);
  t.field("fireLabel", &FireBarrelDropper::fireLabel);
  t.field("cooldownLeft", &FireBarrelDropper::cooldownLeft);
  t.op("dropBarrel", &FireBarrelDropper::dropBarrel);
}

SEA_REGISTER(FireBarrelDropper);

}  // namespace sea
