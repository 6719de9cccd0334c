// The loading screen.
#include "progress/LoadingManager.h"

namespace sea {

// Runs one background load from start to scene change. onStart goes through startLoading, which
// turns away a second request, to the loadLevel routine, which stores the load in asyncOper and
// holds activation back. From then on onFrame polls that shared handle, feeds the slider and
// releases the scene. The codec exposes the handle as a status snapshot and accepts only null in
// return.
bool FieldCodec<std::shared_ptr<AsyncLoad>>::read(const Value& v, std::shared_ptr<AsyncLoad>& out, RefResolver&,
                                                  std::string& why) {
  if (!v.isNull()) {
    why = "the background load is started by the loading screen itself; only null may be given";
    return false;
  }
  out = nullptr;
  return true;
}

Value FieldCodec<std::shared_ptr<AsyncLoad>>::write(const std::shared_ptr<AsyncLoad>& load) {
  if (!load) return nullptr;
  Value out;
  out.set("progress", load->progress());
  out.set("isDone", load->isDone());
  out.set("failed", load->failed());
  out.set("allowActivation", load->allowActivation());
  return out;
}

namespace {

// The screen has room for a line of the reason: from the innermost file
// named (the one at fault), at most kShownBytes of it; the log has it all.
std::string shortReason(const std::string& error) {
  constexpr size_t kShownBytes = 90;
  size_t file = error.rfind(".json: ");
  size_t from = file == std::string::npos ? std::string::npos : error.rfind('/', file);
  std::string shown = error.substr(from == std::string::npos ? 0 : from + 1);
  if (shown.size() <= kShownBytes) return shown;
  size_t cut = kShownBytes;
  while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return shown.substr(0, cut) + "…";
}

}  // namespace

void LoadingManager::onStart() { startLoading(); }

void LoadingManager::onFrame() {
  if (!asyncOper) return;
  if (asyncOper->failed()) {
    showFailure();
    return;
  }
  float progress = asyncOper->progress();
  loadingSlider->setValue(progress);
  if (progress > kActivateAbove) ActivateScene();
}

void LoadingManager::startLoading() {
  // A second load would wait behind the first for ever and hold up every
  // later one: one screen, one load.
  if (asyncOper && !asyncOper->failed()) {
    logWarning("the loading screen is already loading; '" + LevelName + "' is not loaded twice");
    return;
  }
  if (failureShown_) stopRoutine(returning_);  // a new try: the screen stays
  failureShown_ = false;
  startRoutine(loadLevel());
}

// The player is not left on a bar that never moves: the screen says what
// failed, and the start menu comes back.
void LoadingManager::showFailure() {
  if (failureShown_) return;
  failureShown_ = true;
  logError("the loading screen could not load '" + LevelName + "': " + asyncOper->error() +
           "; back to the start menu");
  if (loadingText) {
    loadingText->fontSize = kFailureFontSize;
    loadingText->text = std::string("关卡加载失败，即将返回主菜单") + "\n" + shortReason(asyncOper->error());
  }
  returning_ = startRoutine(backToTheStartMenu());
}

Routine LoadingManager::backToTheStartMenu() {
  co_await waitRealSeconds(kFailureShownSeconds);
  loadScene("startMenu");
}

Routine LoadingManager::loadLevel() {
  asyncOper = loadSceneAsync(LevelName);
  // Must come before the wait, or the scene could enter without passing the threshold in onFrame.
  asyncOper->setAllowActivation(false);
  co_await waitForLoad(asyncOper);
}

void LoadingManager::ActivateScene() {
  if (asyncOper) asyncOper->setAllowActivation(true);
}

void LoadingManager::AlmostReady() { loadingText->text = "准备中...."; }

void LoadingManager::describe(TypeInfo<LoadingManager>& t) {
  t.field("loadingText", &LoadingManager::loadingText);
  t.field("LevelName", &LoadingManager::LevelName);
  t.field("loadingSlider", &LoadingManager::loadingSlider);
  t.field("asyncOper", &LoadingManager::asyncOper);
  t.op("startLoading", &LoadingManager::startLoading);
  t.op("ActivateScene", &LoadingManager::ActivateScene);
  t.op("AlmostReady", &LoadingManager::AlmostReady);
}

SEA_REGISTER(LoadingManager);

}  // namespace sea
