// Names of the overlay kinds, as the driver reports them.
#include "engine/host/HostScreen.h"

namespace sea {

const char* overlayKindName(OverlayKind kind) {
  switch (kind) {
    case OverlayKind::None: return "none";
    case OverlayKind::RewardedVideo: return "video";
    case OverlayKind::Interstitial: return "interstitial";
    case OverlayKind::Page: return "page";
  }
  return "none";
}

}  // namespace sea
