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

void LoadingManager::onStart() { startLoading(); }

void LoadingManager::onFrame() {
  // Nothing to show until loadLevel has stored the load.
  if (!asyncOper) return;
  float progress = asyncOper->progress();
  loadingSlider->setValue(progress);
  // At 0.8 exactly the scene is still held; at 0.81 it is released, and later frames merely set
  // the same flag again.
  if (progress > kActivateAbove) ActivateScene();
}

void LoadingManager::startLoading() {
  // A second load would wait behind the first for ever and hold up every
  // later one: one screen, one load.
  if (asyncOper && !asyncOper->failed()) {
    logWarning("the loading screen is already loading; '" + LevelName + "' is not loaded twice");
    return;
  }
  startRoutine(loadLevel());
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
