// What the game's content tells the hosts, from content/host.json: the scene
// object that takes the host's messages, and what the desktop host does for
// each of the game's host methods. The engine itself knows no method name.
//
//   { "bridgeObject": "Bridge",
//     "desktop": {
//       "closeLabel": "Close",
//       "methods": {
//         "PlayVideo":  {"kind": "video", "title": "Video", "countdown": "{seconds} s left",
//                        "seconds": 5, "answer": "VideoWatched"},
//         "ShowAd":     {"kind": "interstitial", "title": "Advert", "text": "Back in a moment"},
//         "ShowHelp":   {"kind": "page", "title": "Help", "text": "Write to us"},
//         "ShowStrip":  {"kind": "banner", "text": "Banner"},
//         "RemoveAds":  {"kind": "clear"},
//         "AskChannel": {"kind": "channel", "answer": "TakeChannel"},
//         "Leave":      {"kind": "quit"} } } }
//
// docs/scene-format.md ("The host's content") describes each kind.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/value.h"

namespace sea {

class Log;

// What the desktop host does for one method.
enum class DesktopAction {
  Video,         // a rewarded video: counts down, then answers with its code
  Interstitial,  // an interstitial ad, until closed
  Page,          // a small page, until closed
  Banner,        // the banner strip, until the ads are cleared
  Clear,         // removes the banner and any overlay
  Channel,       // answers with the app's channel
  Quit,          // ends the game
};

struct DesktopMethod {
  DesktopAction action = DesktopAction::Page;
  std::string title;   // video, interstitial, page
  std::string text;    // interstitial, page, banner; a video's countdown, "{seconds}" standing for the seconds left
  double seconds = 0;  // video: real seconds until it counts as watched
  std::string answer;  // video, channel: the operation of the bridge object that takes the answer
};

struct DesktopHostContent {
  std::string closeLabel;  // the overlays' close button
  std::map<std::string, DesktopMethod, std::less<>> methods;
};

struct HostContent {
  std::string bridgeObject;  // the scene object the host's messages go to; empty: none named
  DesktopHostContent desktop;
};

// content/host.json in `contentDir`. No content folder, or one without the
// file, gives empty content. A broken file is logged as an error naming the
// file, the JSON pointer and the reason, and gives empty content too: the
// game goes on without host messages of its own and without desktop
// overlays.
HostContent readHostContent(const std::filesystem::path& contentDir, Log& log);

// The content in `doc`; false with "FILE: /pointer: reason", `out` untouched.
bool parseHostContent(const Value& doc, const std::string& file, HostContent& out, std::string& error);

}  // namespace sea
