// The host of the desktop game: what the phone's ad component and pages
// would show, drawn as overlays over the game.
//   GameVideo1 CODE            a rewarded video: five seconds of real time,
//                              whatever the time scale, then AdSuccessCallBack
//                              with CODE; closed early it answers nothing
//   ChaPing, BtnChaPing,       an interstitial ad, until closed
//   TimerAD
//   ShowBanner                 the banner strip, until the ads are removed
//   DeleteAllAD                removes the banner and any ad overlay
//   KeFu, MoreGame,            a small page, until closed
//   showPrivacy
//   Version                    answers SetVersion with the channel
//   VekToAndroidExit           ends the game
// A new overlay replaces the one showing (a replaced video answers nothing).
#pragma once

#include <string>

#include "engine/host/Host.h"

namespace sea {

class DesktopHost : public Host {
 public:
  static constexpr double kVideoSeconds = 5.0;

  explicit DesktopHost(std::string channel) : channel_(std::move(channel)) {}

  const HostScreen* screen() const override { return &screen_; }
  bool closeOverlay() override;

 protected:
  void deliver(const HostCall& call) override;
  void advance(double realSeconds) override;

 private:
  void show(OverlayKind kind, std::string title, std::string text);
  void showVideo(const std::string& code);

  std::string channel_;
  HostScreen screen_;
};

}  // namespace sea
