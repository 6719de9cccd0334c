// The desktop host's overlays, their countdown and its answers.
#include "engine/host/DesktopHost.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "platform/log.h"

namespace sea {

namespace {
// Seconds left of a video that counts as watched (frame times do not add up exactly).
constexpr double kWatched = 1e-6;
constexpr std::string_view kSecondsMark = "{seconds}";

// The countdown text with the whole seconds left in place of every "{seconds}".
std::string countdownText(const std::string& countdown, double remaining) {
  // Rounds up, so 4.2 s left shows 5. Taking off the tolerance first keeps a rounding error just
  // above 4 from showing 5 as well.
  std::string seconds = std::to_string(int(std::ceil(remaining - kWatched)));
  std::string out;
  size_t from = 0;
  for (size_t at; (at = countdown.find(kSecondsMark, from)) != std::string::npos; from = at + kSecondsMark.size())
    out += countdown.substr(from, at - from) + seconds;
  return out + countdown.substr(from);
}
}  // namespace

void DesktopHost::deliver(const HostCall& call) {
  auto described = content_.methods.find(call.method);
  if (described == content_.methods.end()) {
    logWarning("the desktop host has no method '" + call.method + "'");
    return;
  }
  const DesktopMethod& m = described->second;
  switch (m.action) {
    // A call without arguments plays the video with an empty code, which its answer then carries.
    case DesktopAction::Video: showVideo(m, call.args.empty() ? std::string() : call.args[0]); break;
    case DesktopAction::Interstitial: show(OverlayKind::Interstitial, m.title, m.text); break;
    case DesktopAction::Page: show(OverlayKind::Page, m.title, m.text); break;
    case DesktopAction::Banner:
      screen_.bannerShown = true;
      screen_.bannerText = m.text;
      break;
    case DesktopAction::Clear: clear(); break;
    // The answer is only queued here; scripts get it when `beginFrame` next empties the inbox.
    case DesktopAction::Channel: post(bridgeObject(), m.answer, channel_); break;
    case DesktopAction::Quit: Engine::current().requestQuit(); break;
  }
}

void DesktopHost::show(OverlayKind kind, const std::string& title, const std::string& text) {
  HostOverlay o;
  o.kind = kind;
  o.title = title;
  o.text = text;
  o.closeLabel = content_.closeLabel;
  // The whole overlay is replaced, so no countdown or code of an earlier video remains.
  screen_.overlay = std::move(o);
}

void DesktopHost::showVideo(const DesktopMethod& video, const std::string& code) {
  // Must come before the fields below, because `show` would overwrite them.
  show(OverlayKind::RewardedVideo, video.title, countdownText(video.text, video.seconds));
  screen_.overlay.seconds = video.seconds;
  screen_.overlay.remaining = video.seconds;
  screen_.overlay.code = code;
  // Points into `content_`, whose methods must therefore stay in place while the video shows.
  video_ = &video;
}

void DesktopHost::clear() {
  // Also ends a running video without an answer, since `advance` acts only on a rewarded video
  // overlay. `video_` may keep its old value for the same reason.
  screen_.overlay = {};
  screen_.bannerShown = false;
  screen_.bannerText.clear();
}

void DesktopHost::advance(double realSeconds) {
  HostOverlay& o = screen_.overlay;
  if (o.kind != OverlayKind::RewardedVideo) return;
  o.remaining -= realSeconds;
  if (o.remaining > kWatched) {
    o.text = countdownText(video_->text, o.remaining);
    return;
  }
  // Posted before the overlay is reset, which would wipe the code. `beginFrame` calls `advance`
  // before it takes the inbox, so the answer is delivered in the same frame.
  post(bridgeObject(), video_->answer, o.code);
  o = {};
}

bool DesktopHost::closeOverlay() {
  if (screen_.overlay.kind == OverlayKind::None || !screen_.overlay.closable) return false;
  // Nothing is posted, and the banner stays.
  screen_.overlay = {};
  return true;
}

}  // namespace sea
