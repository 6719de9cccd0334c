// What a host shows over the game: at most one overlay (a rewarded video,
// an interstitial ad or a small page) and a banner strip. Plain state,
// advanced by the host each frame; the renderer draws it and the driver's
// `host overlay` reports it.
#pragma once

#include <string>

namespace sea {

enum class OverlayKind { None, RewardedVideo, Interstitial, Page };

struct HostOverlay {
  OverlayKind kind = OverlayKind::None;
  std::string title;
  std::string text;             // a video's countdown, or the ad's or page's text
  double seconds = 0;           // a video's whole length in real seconds; 0 for the others
  double remaining = 0;         // seconds of real time until a video is watched; 0 for the others
  bool closable = true;
  std::string closeLabel;
  std::string code;             // a rewarded video's type code, answered when watched to the end
};

struct HostScreen {
  HostOverlay overlay;          // kind None: nothing over the game
  bool bannerShown = false;
  std::string bannerText;
};

const char* overlayKindName(OverlayKind kind);

}  // namespace sea
