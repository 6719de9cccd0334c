// Reading, checking and safely writing settings.json.
#include "engine/settings/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/data/AsideName.h"
#include "engine/core/data/DataReader.h"
#include "engine/input/KeyNames.h"

namespace sea {

namespace {

// Turns settings.json into a PlayerSettings and back, and finds where the file lives. Reading goes
// through readDataFile, then readDocument with one reader per section, where a value that does not
// fit is refused by an exception that readSettingsFile turns into Broken. Writing goes through
// toJson into a temporary file that replaces the real one. The two directions treat bad values
// differently: the readers refuse them, while withinRanges quietly corrects them. Their limits
// appear in both places and must be changed together, or a value accepted in the game could make
// the saved file Broken at the next start.
constexpr size_t kMaxFileBytes = 64 * 1024;
// The deepest path toJson writes is the root, the bindings list, one binding and its value.
constexpr int kMaxDepth = 4;
constexpr size_t kMaxBindings = 64;
constexpr size_t kMaxName = 64;
// Written by toJson and the only version readDocument takes, so raising it turns existing files
// that state the old number into Broken ones.
constexpr int kVersion = 1;

float within(float v, float lowest, float highest, float fallback) {
  // clamp would hand a NaN straight back, so finiteness is tested first. An infinity also becomes
  // the fallback rather than the nearest limit, while a volume of 1.7 becomes 1.
  return std::isfinite(v) ? std::clamp(v, lowest, highest) : fallback;
}

void readVolume(const DataAt& at, PlayerSettings& s) {
  at.object({"master", "music", "effects"});
  s.masterVolume = float(at.number("master", 0, 1, s.masterVolume));
  s.musicVolume = float(at.number("music", 0, 1, s.musicVolume));
  s.effectsVolume = float(at.number("effects", 0, 1, s.effectsVolume));
}

void readWindow(const DataAt& at, PlayerSettings& s) {
  at.object({"fullscreen", "width", "height"});
  s.fullscreen = at.flag("fullscreen", s.fullscreen);
  // Asked for only when present, since integer() here is given a range but no default to fall back
  // on.
  if (at.has("width")) s.windowWidth = int(at["width"].integer(640, 7680));
  if (at.has("height")) s.windowHeight = int(at["height"].integer(360, 4320));
}

void readMouse(const DataAt& at, PlayerSettings& s) {
  at.object({"sensitivity", "invertY"});
  s.mouseSensitivity = float(at.number("sensitivity", 0.25, 4, s.mouseSensitivity));
  s.invertY = at.flag("invertY", s.invertY);
}

KeyBinding readBinding(const DataAt& at) {
  at.object({"input", "negative", "device", "key"});
  KeyBinding b;
  b.input = at["input"].text(kMaxName);
  b.negative = at.flag("negative", false);
  const std::string& device = at["device"].text(kMaxName);
  if (device != "keyboard" && device != "gamepad") at["device"].refuse("the device is keyboard or gamepad, not '" + device + "'");
  b.gamepad = device == "gamepad";
  DataAt keyAt = at["key"];
  std::optional<KeyCode> key = keyFromName(keyAt.text(kMaxName));
  // Relies on refuse() leaving by an exception: the key is dereferenced just below.
  if (!key) keyAt.refuse("no key is named '" + keyAt.value().asString() + "' (docs/controls.md lists the names)");
  // Joystick buttons are taken to be all the codes from JoystickButton0 upwards, so a keyboard key
  // added to KeyCode must come before it.
  bool gamepadKey = int(*key) >= int(KeyCode::JoystickButton0);
  if (gamepadKey != b.gamepad)
    keyAt.refuse(b.gamepad ? "a gamepad binding takes a joystick button" : "a keyboard binding takes no joystick button");
  b.key = *key;
  return b;
}

PlayerSettings readDocument(const DataAt& root) {
  root.object({"version", "volume", "window", "renderScale", "mouse", "language", "bindings"});
  PlayerSettings s;
  // A range of one number: another version is refused, while a file that gives none is read as the
  // current one.
  if (root.has("version")) root["version"].integer(kVersion, kVersion);
  if (root.has("volume")) readVolume(root["volume"], s);
  if (root.has("window")) readWindow(root["window"], s);
  // Fields not in the file keep what the fresh PlayerSettings holds, here passed as the fallback.
  s.renderScale = float(root.number("renderScale", 0.5, 1, s.renderScale));
  if (root.has("mouse")) readMouse(root["mouse"], s);
  if (root.has("language")) {
    DataAt at = root["language"];
    s.language = at.text(kMaxName);
    if (s.language != "zh" && s.language != "en") at.refuse("the language is zh or en, not '" + s.language + "'");
  }
  if (root.has("bindings")) {
    DataAt list = root["bindings"];
    for (size_t i = 0; i < list.list(0, kMaxBindings).size(); ++i) s.bindings.push_back(readBinding(list[i]));
  }
  return s;
}

// Member names and nesting must match what readDocument and its section readers ask for. Numbers
// must be finite, because the JSON library writes a NaN or infinity as null, which would not read
// back as a number.
nlohmann::json toJson(const PlayerSettings& s) {
  nlohmann::json bindings = nlohmann::json::array();
  for (const KeyBinding& b : s.bindings)
    bindings.push_back({{"input", b.input},
                        {"negative", b.negative},
                        {"device", b.gamepad ? "gamepad" : "keyboard"},
                        {"key", nameOfKey(b.key)}});
  return {{"version", kVersion},
          {"volume", {{"master", s.masterVolume}, {"music", s.musicVolume}, {"effects", s.effectsVolume}}},
          {"window", {{"fullscreen", s.fullscreen}, {"width", s.windowWidth}, {"height", s.windowHeight}}},
          {"renderScale", s.renderScale},
          {"mouse", {{"sensitivity", s.mouseSensitivity}, {"invertY", s.invertY}}},
          {"language", s.language},
          {"bindings", bindings}};
}

// Writes all of `text` to `fd`; false on a failed write.
bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // write() may take only part of the text. If 200 of 500 bytes go out, the next round starts at
    // byte 200 with 300 left.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

std::filesystem::path defaultSettingsFile() {
  // A relative XDG_CONFIG_HOME would depend on the folder the game was started from, so it counts
  // as unset, as does an empty one, and HOME is tried next.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "sharksea" / "settings.json";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "sharksea" / "settings.json";
  // SettingsService takes the empty path to mean that nothing is read or kept.
  return {};
}

SettingsRead readSettingsFile(const std::filesystem::path& file, PlayerSettings& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return SettingsRead::Missing;
  Value doc;
  if (!readDataFile(file, kMaxFileBytes, kMaxDepth, doc, error)) return SettingsRead::Broken;
  try {
    // `out` is assigned only once the whole document has been read, so a refusal halfway leaves it
    // as it was. withinRanges then also drops bindings with an empty input or no key.
    out = withinRanges(readDocument(DataAt(doc)));
  } catch (const DataRefusal& r) {
    error = refusalText(file.string(), r);
    return SettingsRead::Broken;
  }
  return SettingsRead::Read;
}

bool writeSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings, std::string& error) {
  std::error_code ec;
  // A failure here is not checked, because open() below then fails and reports the reason.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temporary = file;
  // Beside the real file, so that both are on one file system and the rename can replace it in a
  // single step. The process id keeps two running games from writing to the same temporary file.
  temporary += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  // The contents must be on the disk before the rename, or a crash could leave the new name on an
  // empty or partial file. fsync is skipped when the write has already failed, so errno still
  // tells of the first failure.
  bool written = writeAll(fd, toJson(settings).dump(2) + "\n") && ::fsync(fd) == 0;
  // Taken before close(), which may change errno.
  std::string why = written ? "" : std::strerror(errno);
  ::close(fd);
  if (!written) {
    std::filesystem::remove(temporary, ec);
    error = "cannot write " + temporary.string() + ": " + why;
    return false;
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    error = "cannot replace " + file.string() + ": " + ec.message();
    return false;
  }
  // The rename itself reaches the disk with the folder.
  if (int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::filesystem::path moveSettingsAside(const std::filesystem::path& file, std::string& error) {
  std::filesystem::path aside = asideName(file, "broken");
  std::error_code ec;
  // The folder then has no settings file. Unless a change saves one first, the next start finds it
  // Missing and takes the language from the locale again.
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = "cannot move " + file.string() + " aside: " + ec.message();
    return {};
  }
  return aside;
}

// Used on what was read from the file and on what the game asks for through
// SettingsService::change. Numbers that are not finite and unknown languages fall back to the
// values of a default PlayerSettings.
PlayerSettings withinRanges(PlayerSettings s) {
  PlayerSettings d;
  s.masterVolume = within(s.masterVolume, 0, 1, d.masterVolume);
  s.musicVolume = within(s.musicVolume, 0, 1, d.musicVolume);
  s.effectsVolume = within(s.effectsVolume, 0, 1, d.effectsVolume);
  s.windowWidth = std::clamp(s.windowWidth, 640, 7680);
  s.windowHeight = std::clamp(s.windowHeight, 360, 4320);
  s.renderScale = within(s.renderScale, 0.5f, 1, d.renderScale);
  s.mouseSensitivity = within(s.mouseSensitivity, 0.25f, 4, d.mouseSensitivity);
  if (s.language != "zh" && s.language != "en") s.language = d.language;
  // Unusable bindings go before the count is cut: of 70 bindings with 10 lacking a key, the other
  // 60 all stay. Beyond the limit the later ones are dropped.
  std::erase_if(s.bindings, [](const KeyBinding& b) { return b.input.empty() || b.key == KeyCode::None; });
  if (s.bindings.size() > kMaxBindings) s.bindings.resize(kMaxBindings);
  return s;
}

std::string languageFromLocale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The first variable that is set and not empty decides alone, and later ones are not
    // consulted. With LANGUAGE empty and LANG=de_DE.UTF-8 the answer is "en".
    if (!v || !*v) continue;
    std::string locale = v;
    // Covers forms such as C.UTF-8, which name an encoding but no language.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "zh";
    return locale.starts_with("zh") ? "zh" : "en";
  }
  return "zh";
}

}  // namespace sea
