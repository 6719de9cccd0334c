// The UI service's gui phase and the click its Gui::buttons answer to.
#include "engine/ui/UiService.h"

namespace sea {

void UiService::queueGuiClick(Vec2 screenPoint, Vec2 screenSize) {
  nextClick_ = Vec2(screenPoint.x, screenSize.y - screenPoint.y);
}

void UiService::beginGui() {
  labels_.clear();
  click_ = nextClick_;
  nextClick_.reset();
  inGui_ = true;
}

void UiService::endGui() {
  inGui_ = false;
  click_.reset();
}

}  // namespace sea
