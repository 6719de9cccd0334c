// The engine's configuration and first scene from the command line.
#include "app/Startup.h"

#include <cstdlib>
#include <filesystem>

#include "app/ContentLocation.h"
#include "app/bot/LevelTrack.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"

namespace sea {

// Turns command-line options into an engine configuration and a first scene. The caller builds an
// Engine from the configuration and passes it to startGame, which goes through the level selection
// when a level is given and otherwise to loadStartScene. Failure comes back as a StartedScene with
// ok false and the reason in its report. A host named in the options wins over the default for the
// mode.
EngineConfig engineConfig(const Options& o, bool echoLog) {
  EngineConfig c;
  c.contentDir = o.contentDir;
  c.profileDir = o.profileDir;
  c.cacheDir = defaultCacheDir();
  c.seed = o.seed;
  c.frameTime = o.frameTime;
  c.echoLog = echoLog;
  // Playing shows the ads as overlays; the driver records what reaches the host.
  c.host.kind = o.host.value_or(o.mode == Mode::Play ? HostKind::Desktop : HostKind::Record);
  c.host.channel = o.channel;
  c.host.jvmClassPath = installedHostJar(o.contentDir);
  c.settingsFile = o.settingsFile;
  return c;
}

std::filesystem::path defaultCacheDir() {
  // Relative values are invalid by the XDG rules and are ignored.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome && *cacheHome && std::filesystem::path(cacheHome).is_absolute())
    return std::filesystem::path(cacheHome) / "sharksea";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / "sharksea";
  return {};
}

StartedScene loadStartScene(Engine& engine, const std::string& scene) {
  SceneManager& scenes = engine.scenes();
  // "splash" is a build-list name, while "demo/splash" and "splash.json" are files. An empty name
  // is neither, so it counts as no file and takes build index 0 below.
  bool isFile = scene.find('/') != std::string::npos || std::filesystem::path(scene).extension() == ".json";
  std::string error;
  bool loaded = scene.empty() ? scenes.loadNow(0, &error)
                : isFile      ? scenes.loadFile(scene, &error)
                              : scenes.loadNow(scene, &error);
  if (!loaded) return {false, error};
  // Asked of the manager after loading, since the argument may be empty or a path and then does
  // not give the scene's name.
  SceneInfo info = scenes.active();
  std::string where = isFile ? "from " + scene : "build index " + std::to_string(info.buildIndex);
  size_t count = engine.world().objectCount();
  return {true, "loaded scene " + info.name + " (" + where + ", " + std::to_string(count) +
                    (count == 1 ? " object)" : " objects)")};
}

StartedScene startGame(Engine& engine, const Options& o) {
  // A level number takes precedence: the scene option is then not looked at.
  if (!o.level) return loadStartScene(engine, o.scene);
  std::string why;
  if (!startLevelFromSelection(engine, *o.level, why)) return {false, "level " + std::to_string(*o.level) + ": " + why};
  return {true, "started level " + std::to_string(*o.level) + " from the level selection"};
}

}  // namespace sea
