// The build list, scene loads now, at frame end and in the background.
#include "engine/core/scene/SceneManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/shell/Log.h"
#include "engine/core/data/SceneLoader.h"
#include "engine/core/scene/World.h"
#include "engine/nav/Navigation.h"
#include "engine/render/RenderService.h"

namespace sea {

namespace {
// Turns scene names, build indexes and files into a blueprint and puts it in place of the current
// scene. The swap itself is activate: loadNow and loadFile reach it at once, requestLoad at the
// next endOfFrame, and loadAsync after its turn in a queue that advanceBackgroundLoads moves along
// and endOfFrame finishes. Reading and parsing come before the swap, so a load that fails there
// leaves the running scene as it was. The build list is read in the constructor, and names are
// matched against it without regard to case.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower needs a value that fits an unsigned char, so a char that may be negative is
           // converted first.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

// A background load: read, parse and check, one stage per frame, then wait
// for activation.
class PendingLoad : public AsyncLoad {
 public:
  // Moves forward only, in this order; Failed is entered from Read or Parse, and neither it nor
  // Done is left again.
  enum class Stage { Read, Parse, Ready, Done, Failed };
  PendingLoad(SceneInfo info, std::filesystem::path file) : info_(std::move(info)), file_(std::move(file)) {}

  float progress() const override {
    switch (stage_) {
      case Stage::Read: return 0.0f;
      case Stage::Parse: return 0.3f;
      case Stage::Ready: return 0.9f;
      case Stage::Done: return 1.0f;
      case Stage::Failed: return 0.0f;
    }
    return 0.0f;
  }
  bool isDone() const override { return stage_ == Stage::Done; }
  bool failed() const override { return stage_ == Stage::Failed; }
  std::string error() const override { return error_; }
  void setAllowActivation(bool allow) override { allow_ = allow; }
  bool allowActivation() const override { return allow_; }

  // One stage of work; false when it failed (the reason in `error`).
  bool advance(std::string& error) {
    // Two good calls take a load from progress 0 through 0.3 to 0.9; in Ready a call does nothing
    // and returns true.
    if (stage_ == Stage::Read) {
      if (!readSceneText(file_, text_, error)) return fail(error);
      stage_ = Stage::Parse;
    } else if (stage_ == Stage::Parse) {
      if (!parseScene(text_, file_.string(), blueprint_, error)) return fail(error);
      text_.clear();
      stage_ = Stage::Ready;
    }
    return true;
  }
  bool readyToActivate() const { return stage_ == Stage::Ready && allow_; }
  void markDone() { stage_ = Stage::Done; }
  const SceneBlueprint& blueprint() const { return blueprint_; }
  const SceneInfo& info() const { return info_; }

 private:
  bool fail(const std::string& why) {
    stage_ = Stage::Failed;
    error_ = why;
    return false;
  }
  SceneInfo info_;
  std::filesystem::path file_;
  std::string text_;
  std::string error_;
  SceneBlueprint blueprint_;
  Stage stage_ = Stage::Read;
  bool allow_ = true;
};

namespace {
// Stands in for a load that could not start (unknown scene).
class RefusedLoad : public AsyncLoad {
 public:
  explicit RefusedLoad(std::string why) : why_(std::move(why)) {}
  float progress() const override { return 0.0f; }
  // Stays false for good, as it does for a load that failed later, so a caller that waits for
  // isDone has to test failed as well.
  bool isDone() const override { return false; }
  bool failed() const override { return true; }
  std::string error() const override { return why_; }
  void setAllowActivation(bool allow) override { allow_ = allow; }
  bool allowActivation() const override { return allow_; }

 private:
  std::string why_;
  bool allow_ = true;
};
}  // namespace

SceneManager::SceneManager(Engine& engine, std::filesystem::path contentDir)
    : engine_(engine), contentDir_(std::move(contentDir)) {
  readBuildList();
}

SceneManager::~SceneManager() = default;

void SceneManager::readBuildList() {
  auto file = contentDir_ / "scenes" / "build.json";
  std::string text, error;
  if (!readSceneText(file, text, error)) {
    engine_.log().write(LogLevel::Warning, error + " (no build list: no scene can be loaded by name)");
    return;
  }
  Value doc;
  std::string why;
  const Value* scenes = nullptr;
  if (!parseJson(text, doc, why) || !(scenes = doc.find("scenes")) || !scenes->isList()) {
    engine_.log().write(LogLevel::Error, file.string() + ": expected {\"scenes\": [names...]}" +
                                             (why.empty() ? "" : " (not valid JSON: " + why + ")"));
    return;
  }
  for (const Value& name : scenes->asList()) {
    if (!name.isString() || name.asString().empty()) {
      engine_.log().write(LogLevel::Error, file.string() + ": scene names are texts");
      // One bad entry empties the whole list; skipping it would shift the build index of the names
      // after it.
      buildList_.clear();
      return;
    }
    buildList_.push_back(name.asString());
  }
}

// The first match wins, so of two names that differ only in case the lower index is returned; -1
// when there is none.
int SceneManager::indexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (sameName(buildList_[i], name)) return int(i);
  return -1;
}

// With the list Menu, Cave, index 1 gives scenes/Cave.json under the content directory, while -1
// and 2 give nothing. Whether the file exists is not checked here.
std::optional<std::filesystem::path> SceneManager::fileOf(int buildIndex) const {
  if (buildIndex < 0 || size_t(buildIndex) >= buildList_.size()) return std::nullopt;
  return contentDir_ / "scenes" / (buildList_[size_t(buildIndex)] + ".json");
}

bool SceneManager::activate(const SceneBlueprint& blueprint, SceneInfo info) {
  World& world = engine_.world();
  world.applyDestroys();
  world.clearScene();
  // Set before instantiate, so active_ already names the new scene while its objects are being
  // made.
  active_ = std::move(info);
  // A scene starts from the default look; its settings assets and scripts
  // change it from onCreate on.
  engine_.render().resetSceneSettings();
  instantiate(blueprint, world);
  engine_.nav().sceneLoaded(world, blueprint.file);  // before the listeners, who may ask for paths
  // The walk uses a copy because a listener may add or remove listeners: one removed meanwhile
  // still gets this call, one added waits for the next scene.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) {
    try {
      listener(active_);
    } catch (const std::exception& e) {
      engine_.log().write(LogLevel::Error, std::string("scene-loaded listener: ") + e.what());
    }
  }
  return true;
}

bool SceneManager::loadNow(int buildIndex, std::string* error) {
  auto file = fileOf(buildIndex);
  std::string why;
  SceneBlueprint bp;
  if (!file) {
    why = "no scene with build index " + std::to_string(buildIndex) + " (the build list has " +
          std::to_string(buildList_.size()) + ")";
  } else if (loadSceneFile(*file, bp, why)) {
    // The blueprint is complete by now; on the failing paths activate is not reached and the world
    // is not cleared.
    return activate(bp, {buildList_[size_t(buildIndex)], buildIndex});
  }
  engine_.log().write(LogLevel::Error, "scene not loaded: " + why);
  if (error) *error = why;
  return false;
}

bool SceneManager::loadNow(std::string_view name, std::string* error) {
  int index = indexOf(name);
  if (index < 0) {
    std::string why = "no scene named '" + std::string(name) + "' in the build list";
    engine_.log().write(LogLevel::Error, "scene not loaded: " + why);
    if (error) *error = why;
    return false;
  }
  return loadNow(index, error);
}

bool SceneManager::loadFile(const std::filesystem::path& file, std::string* error) {
  SceneBlueprint bp;
  std::string why;
  if (!loadSceneFile(file, bp, why)) {
    engine_.log().write(LogLevel::Error, "scene not loaded: " + why);
    if (error) *error = why;
    return false;
  }
  std::string name = file.stem().string();
  // The file need not be in the build list; the index is looked up by the file name without its
  // extension and is -1 when not listed.
  return activate(bp, {name, indexOf(name)});
}

void SceneManager::requestLoad(std::string_view name) {
  int index = indexOf(name);
  if (index < 0) {
    engine_.log().write(LogLevel::Error, "scene not loaded: no scene named '" + std::string(name) + "' in the build list");
    return;
  }
  requestLoad(index);
}

void SceneManager::requestLoad(int buildIndex) {
  if (!fileOf(buildIndex)) {
    engine_.log().write(LogLevel::Error, "scene not loaded: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  // Only one request is kept, so the last valid one before the end of the frame wins.
  requested_ = SceneInfo{buildList_[size_t(buildIndex)], buildIndex};
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
  int index = indexOf(name);
  if (index < 0) {
    std::string why = "no scene named '" + std::string(name) + "' in the build list";
    engine_.log().write(LogLevel::Error, "scene not loaded: " + why);
    return std::make_shared<RefusedLoad>(why);
  }
  return loadAsync(index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
  auto file = fileOf(buildIndex);
  if (!file) {
    std::string why = "no scene with build index " + std::to_string(buildIndex);
    engine_.log().write(LogLevel::Error, "scene not loaded: " + why);
    return std::make_shared<RefusedLoad>(why);
  }
  auto load = std::make_shared<PendingLoad>(SceneInfo{buildList_[size_t(buildIndex)], buildIndex}, *file);
  // The queue shares ownership with the caller, who may let go of the handle: activation is
  // allowed by default, so the scene still comes in.
  pending_.push_back(load);
  return load;
}

void SceneManager::advanceBackgroundLoads() {
  // A held load that nobody holds any more can never be let in; drop it so
  // the loads behind it can go on.
  std::erase_if(pending_, [this](const std::shared_ptr<PendingLoad>& load) {
    // A count of 1 means the queue is the sole owner. The parameter is a reference because a copy
    // would raise the count to 2 and no load would be dropped.
    bool orphaned = load.use_count() == 1 && !load->allowActivation();
    if (orphaned) engine_.log().write(LogLevel::Warning, "dropped a held scene load of " + load->info().name + " that nobody holds");
    return orphaned;
  });
  // Loads run one after another, in the order they were asked for.
  if (pending_.empty()) return;
  std::string error;
  // Only the front load gets work. Held in Ready, it keeps those behind it waiting until it is let
  // in or dropped.
  if (!pending_.front()->advance(error)) {
    engine_.log().write(LogLevel::Error, "scene not loaded: " + error);
    // The queue goes on with the next load; a caller who kept the handle can still read failed and
    // error from it.
    pending_.erase(pending_.begin());
  }
}

void SceneManager::endOfFrame() {
  if (requested_) {
    SceneInfo info = *requested_;
    // Cleared before loading, so a request made by a listener during the load is kept for the next
    // endOfFrame and not wiped.
    requested_.reset();
    loadNow(info.buildIndex);
    // A direct request goes first; a background load that is ready waits for a later frame end.
    return;
  }
  if (!pending_.empty() && pending_.front()->readyToActivate()) {
    auto load = pending_.front();
    // Taken out before activation, since a listener may call loadAsync and change the queue; the
    // local pointer keeps the blueprint alive meanwhile.
    pending_.erase(pending_.begin());
    activate(load->blueprint(), load->info());
    // Marked last, so isDone is still false while the objects are made and the listeners run.
    load->markDone();
  }
}

int SceneManager::addLoadedListener(SceneLoadedListener listener) {
  int id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void SceneManager::removeLoadedListener(int id) { listeners_.erase(id); }

}  // namespace sea
