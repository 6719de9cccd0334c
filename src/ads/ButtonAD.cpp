// The plain ad button.
#include "ads/ButtonAD.h"

#include "ads/AndroidTool.h"
#include "progress/ProgressKeys.h"

namespace sea {

namespace {
// Resets the stored mark to 0 at start; a click hands the bridge a callback that sets it to 10 on
// the host's success message.
constexpr int kWatched = 10;
}

void ButtonAD::onStart() { Prefs::setInt(keys::isAdVideo, 0); }

void ButtonAD::AdClick() {
  // The callback captures nothing, so it does not depend on this button still existing.
  AndroidTool::single().CallAdEvent(AndroidToolEnum::None,
                                    AndroidTool::makeCallBack([] { Prefs::setInt(keys::isAdVideo, kWatched); }));
}

void ButtonAD::describe(TypeInfo<ButtonAD>& t) { t.op("AdClick", &ButtonAD::AdClick); }

SEA_REGISTER(ButtonAD);

}  // namespace sea
