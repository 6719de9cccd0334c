// The desktop host's overlays, their countdown and its answers.
#include "engine/host/DesktopHost.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "platform/log.h"

namespace sea {

namespace {
// Seconds left of a video that counts as watched (frame times do not add up exactly).
constexpr double kWatched = 1e-6;

// The text rounds up, so 4.2 seconds left reads as 5. Taking kWatched off first keeps tiny
// frame-time errors from adding a second: 4.0000000001 gives 4, not 5.
std::string countdownText(double remaining) {
  return "剩余 " + std::to_string(int(std::ceil(remaining - kWatched))) + " 秒";
}
}  // namespace

void DesktopHost::deliver(const HostCall& call) {
  const std::string& m = call.method;
  if (m == "GameVideo1") {
    // A call without arguments still shows the video; its code is then empty and is answered as
    // such.
    showVideo(call.args.empty() ? std::string() : call.args[0]);
  } else if (m == "ChaPing" || m == "BtnChaPing" || m == "TimerAD") {
    show(OverlayKind::Interstitial, "插屏广告", "精彩广告，稍后继续游戏");
  } else if (m == "ShowBanner") {
    screen_.bannerShown = true;
    screen_.bannerText = "Banner广告";
  } else if (m == "DeleteAllAD") {
    // Resets whatever overlay is showing. A running video ends without its callback, because
    // advance then no longer sees a RewardedVideo.
    screen_.overlay = {};
    screen_.bannerShown = false;
    screen_.bannerText.clear();
  } else if (m == "KeFu") {
    show(OverlayKind::Page, "联系客服", "客服邮箱：service@sharksea.example");
  } else if (m == "MoreGame") {
    show(OverlayKind::Page, "更多精彩", "更多游戏，敬请期待");
  } else if (m == "showPrivacy") {
    show(OverlayKind::Page, "隐私协议", "本游戏不收集任何个人信息，游戏进度只保存在本机。");
  } else if (m == "Version") {
    // The answer is only queued, so the script gets SetVersion in a later beginFrame and not
    // inside its own call.
    post("AndroidObj", "SetVersion", channel_);
  } else if (m == "VekToAndroidExit") {
    Engine::current().requestQuit();
  } else {
    logWarning("the desktop host has no method '" + m + "'");
  }
}

void DesktopHost::show(OverlayKind kind, std::string title, std::string text) {
  HostOverlay o;
  o.kind = kind;
  o.title = std::move(title);
  o.text = std::move(text);
  // The whole overlay is replaced, so no remaining time or code of an earlier video carries over.
  screen_.overlay = std::move(o);
}

void DesktopHost::showVideo(const std::string& code) {
  show(OverlayKind::RewardedVideo, "视频广告", countdownText(kVideoSeconds));
  // These fields must be set after show, which puts a fresh overlay with default values in place.
  screen_.overlay.remaining = kVideoSeconds;
  screen_.overlay.code = code;
}

void DesktopHost::advance(double realSeconds) {
  HostOverlay& o = screen_.overlay;
  if (o.kind != OverlayKind::RewardedVideo) return;
  o.remaining -= realSeconds;
  if (o.remaining > kWatched) {
    o.text = countdownText(o.remaining);
    return;
  }
  // Host::beginFrame calls advance before it empties the inbox, so this answer is delivered in the
  // same frame. The code must be posted before the reset below clears it, since `o` refers to the
  // overlay itself.
  post("AndroidObj", "AdSuccessCallBack", o.code);
  o = {};
}

bool DesktopHost::closeOverlay() {
  if (screen_.overlay.kind == OverlayKind::None || !screen_.overlay.closable) return false;
  screen_.overlay = {};
  return true;
}

}  // namespace sea
