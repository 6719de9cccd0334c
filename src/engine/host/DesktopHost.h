// The host of the desktop game: what the phone's ad component and pages
// would show, drawn as overlays over the game. Which method shows what comes
// from the game's content (content/host.json, see engine/host/HostContent.h);
// the host knows only the kinds:
//   video          a rewarded video: its seconds of real time, whatever the
//                  time scale, then its answer with the code it was called
//                  with (the call's first argument); closed early it answers
//                  nothing
//   interstitial,  an overlay with a title and a text, until closed
//   page
//   banner         the banner strip, until cleared
//   clear          removes the banner and any overlay
//   channel        answers with the app's channel
//   quit           ends the game
// A new overlay replaces the one showing (a replaced video answers nothing).
// While an overlay shows, the game is held, as a phone's app is paused while
// an ad or a page covers it.
// A method the content does not describe is logged and does nothing.
#pragma once

#include <string>

#include "engine/host/Host.h"
#include "engine/host/HostContent.h"

namespace sea {

class DesktopHost : public Host {
 public:
  DesktopHost(std::string bridgeObject, std::string channel, DesktopHostContent content)
      : Host(std::move(bridgeObject)), channel_(std::move(channel)), content_(std::move(content)) {}

  const HostScreen* screen() const override { return &screen_; }
  bool closeOverlay() override;
  bool holdsTheGame() const override { return screen_.overlay.kind != OverlayKind::None; }

 protected:
  void deliver(const HostCall& call) override;
  void advance(double realSeconds) override;

 private:
  void show(OverlayKind kind, const std::string& title, const std::string& text);
  void showVideo(const DesktopMethod& video, const std::string& code);
  void clear();

  std::string channel_;
  DesktopHostContent content_;
  HostScreen screen_;
  const DesktopMethod* video_ = nullptr;  // what the video showing was called as, in content_
};

}  // namespace sea
