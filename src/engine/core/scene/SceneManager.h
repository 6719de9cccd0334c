// Scene loading: the build list, loads by name (without regard to case) or
// build index, background loads advanced once per frame on the main thread
// (so headless runs stay repeatable), the scene-loaded event.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scenes.h"

namespace sea {

class Engine;
class PendingLoad;
struct SceneBlueprint;

class SceneManager {
 public:
  SceneManager(Engine& engine, std::filesystem::path contentDir);
  ~SceneManager();

  const std::vector<std::string>& buildList() const { return buildList_; }
  // Build index of a scene name (any case), or -1.
  int indexOf(std::string_view name) const;
  SceneInfo active() const { return active_; }

  // Loads at once, between frames. On failure the current scene stays,
  // the reason is logged and returned in `error`.
  bool loadNow(std::string_view name, std::string* error = nullptr);
  bool loadNow(int buildIndex, std::string* error = nullptr);
  // Loads a scene file outside the build list (tests, `--scene FILE`).
  bool loadFile(const std::filesystem::path& file, std::string* error = nullptr);
  // Replaces the scene at the end of this frame.
  void requestLoad(std::string_view name);
  void requestLoad(int buildIndex);
  std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
  std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);

  // Frame hooks: background loads advance at frame start; requested loads
  // and allowed activations happen at frame end.
  void advanceBackgroundLoads();
  void endOfFrame();

  int addLoadedListener(SceneLoadedListener listener);
  void removeLoadedListener(int id);

 private:
  std::optional<std::filesystem::path> fileOf(int buildIndex) const;
  bool activate(const SceneBlueprint& blueprint, SceneInfo info);
  void readBuildList();

  Engine& engine_;
  std::filesystem::path contentDir_;
  std::vector<std::string> buildList_;
  SceneInfo active_;
  std::optional<SceneInfo> requested_;
  std::vector<std::shared_ptr<PendingLoad>> pending_;
  std::map<int, SceneLoadedListener> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace sea
