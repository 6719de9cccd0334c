// Placing the host's overlay and banner.
#include "engine/host/OverlayLayout.h"

#include <algorithm>

namespace sea {

OverlayLayout overlayLayout(const HostScreen& screen, Vec2 size) {
  OverlayLayout l;
  // The smaller ratio wins, so the panel fits in both directions: 1920 × 1080 gives 1.5, and 1280
  // × 1440 gives 1.
  float unit = std::min(size.x / 1280.0f, size.y / 720.0f);
  bool video = screen.overlay.kind == OverlayKind::RewardedVideo || screen.overlay.kind == OverlayKind::Interstitial;
  float w = (video ? 900 : 640) * unit, h = (video ? 520 : 360) * unit;
  // For a video at 1920 × 1080 the box is 1350 × 780, with its corner at (285, 150).
  l.panel = {(size.x - w) * 0.5f, (size.y - h) * 0.5f, w, h};
  if (screen.overlay.closable) {
    float bw = 160 * unit, bh = 56 * unit;
    l.closeButton = {l.panel.x + (w - bw) * 0.5f, l.panel.y + 28 * unit, bw, bh};
  }
  float bannerHeight = 64 * unit;
  l.banner = {(size.x - 728 * unit) * 0.5f, 0, 728 * unit, bannerHeight};
  return l;
}

}  // namespace sea
