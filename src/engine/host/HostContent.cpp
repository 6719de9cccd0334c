// Reading and checking content/host.json.
#include "engine/host/HostContent.h"

#include "engine/core/data/DataReader.h"
#include "engine/core/shell/Log.h"

namespace sea {

namespace {
// Turns the host's JSON into a HostContent in two steps: readHostContent finds and loads the file,
// and parseHostContent checks the loaded value. Below that, readDesktop and readMethod walk the
// document through DataAt and simply let a refusal fly. It is caught in one place,
// parseHostContent, which turns it into the error text, so none of the readers has to pass a
// failure back by hand. These limits bound what a content file may ask for.
constexpr size_t kMaxFileBytes = 256 * 1024;
constexpr int kMaxDepth = 8;
constexpr size_t kMaxName = 128;    // object, method and operation names
constexpr size_t kMaxText = 4096;   // titles, texts and labels
constexpr size_t kMaxMethods = 256;
constexpr double kMaxVideoSeconds = 3600;

const std::string& name(const DataAt& at) { return at.text(kMaxName); }
const std::string& shownText(const DataAt& at) { return at.text(kMaxText); }

DesktopMethod readMethod(const DataAt& at) {
  // Accepts the keys of all kinds together, just so that the kind can be read. Each branch then
  // narrows the list to its own keys: a banner with "seconds" passes here and is refused in the
  // banner branch.
  at.object({"kind", "title", "text", "countdown", "seconds", "answer"});
  const std::string& kind = at["kind"].text(kMaxName);
  DesktopMethod m;
  if (kind == "video") {
    at.object({"kind", "title", "countdown", "seconds", "answer"});
    m.action = DesktopAction::Video;
    m.title = shownText(at["title"]);
    m.text = shownText(at["countdown"]);
    DataAt seconds = at["seconds"];
    m.seconds = seconds.number(0, kMaxVideoSeconds);
    // The range above has 0 as its lower end, so zero is ruled out separately: 0.5 is accepted, 0
    // is not.
    if (m.seconds <= 0) seconds.refuse("a video lasts more than 0 seconds");
    m.answer = name(at["answer"]);
  } else if (kind == "interstitial" || kind == "page") {
    at.object({"kind", "title", "text"});
    m.action = kind == "page" ? DesktopAction::Page : DesktopAction::Interstitial;
    m.title = shownText(at["title"]);
    m.text = shownText(at["text"]);
  } else if (kind == "banner") {
    at.object({"kind", "text"});
    m.action = DesktopAction::Banner;
    m.text = shownText(at["text"]);
  } else if (kind == "channel") {
    at.object({"kind", "answer"});
    m.action = DesktopAction::Channel;
    m.answer = name(at["answer"]);
  } else if (kind == "clear" || kind == "quit") {
    at.object({"kind"});
    m.action = kind == "quit" ? DesktopAction::Quit : DesktopAction::Clear;
  } else {
    at["kind"].refuse("unknown kind '" + kind + "' (video, interstitial, page, banner, clear, channel or quit)");
  }
  return m;
}

DesktopHostContent readDesktop(const DataAt& at) {
  at.object({"closeLabel", "methods"});
  DesktopHostContent d;
  d.closeLabel = shownText(at["closeLabel"]);
  DataAt methods = at["methods"];
  for (const auto& entry : methods.objectOf(kMaxMethods)) {
    DataAt method = methods.member(entry);
    // Method names are the game's own, so no key list can check them as elsewhere; only the length
    // is checked. A name of 128 bytes passes, one of 129 does not.
    if (entry.first.empty() || entry.first.size() > kMaxName) method.refuse("a method name is 1 to " + std::to_string(kMaxName) + " bytes");
    d.methods.emplace(entry.first, readMethod(method));
  }
  return d;
}
}  // namespace

bool parseHostContent(const Value& doc, const std::string& file, HostContent& out, std::string& error) {
  try {
    DataAt root(doc);
    root.object({"bridgeObject", "desktop"});
    // Filled on the side and moved to `out` only once everything has been read, so a refusal
    // halfway leaves no partial content behind.
    HostContent content;
    content.bridgeObject = name(root["bridgeObject"]);
    if (root.has("desktop")) content.desktop = readDesktop(root["desktop"]);
    out = std::move(content);
    return true;
  } catch (const DataRefusal& r) {
    error = refusalText(file, r);
    return false;
  }
}

HostContent readHostContent(const std::filesystem::path& contentDir, Log& log) {
  std::filesystem::path file = contentDir / "host.json";
  // The empty folder is tested first: joined with an empty path, the name would be a bare
  // "host.json", looked up in the working directory.
  if (contentDir.empty() || !std::filesystem::exists(file)) return {};
  Value doc;
  std::string error;
  HostContent content;
  // The parse runs only if the read succeeded, so `error` holds the reason of whichever step
  // failed first.
  if (!readDataFile(file, kMaxFileBytes, kMaxDepth, doc, error) ||
      !parseHostContent(doc, file.string(), content, error)) {
    log.write(LogLevel::Error, "host: " + error + "; the game goes on without the host's content");
    return {};
  }
  return content;
}

}  // namespace sea
