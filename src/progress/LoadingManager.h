// The loading screen: loads the gameplay scene in the background with its
// activation held back, shows the load's progress on a bar, and lets the
// scene in once the progress passes 0.8. A load that fails is shown on the
// screen with its reason, and the start menu comes back a few seconds later.
#pragma once

#include <memory>
#include <string>

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

// The running load as the driver's `field` shows it ({progress, isDone,
// failed, allowActivation}, or null). A scene file cannot set one, and a
// copied loading screen starts its own.
template <>
struct FieldCodec<std::shared_ptr<AsyncLoad>> {
  static const char* name() { return "background load"; }
  static bool read(const Value& v, std::shared_ptr<AsyncLoad>& out, RefResolver&, std::string& why);
  static Value write(const std::shared_ptr<AsyncLoad>& load);
  static void remap(std::shared_ptr<AsyncLoad>& load, const RefRemap&) { load = nullptr; }
};

class LoadingManager : public Script {
 public:
  // Progress above which the loaded scene is let in.
  static constexpr float kActivateAbove = 0.8f;
  // How long a failed load is shown, in real seconds, before the start menu.
  static constexpr float kFailureShownSeconds = 4.0f;
  static constexpr int kFailureFontSize = 18;

  Ref<Text> loadingText;
  std::string LevelName;  // the scene to load
  Ref<Slider> loadingSlider;  // 0 … 1
  std::shared_ptr<AsyncLoad> asyncOper;

  void onStart() override;
  void onFrame() override;

  // Starts the background load, unless one is already under way.
  void startLoading();
  void ActivateScene();
  void AlmostReady();

  static void describe(TypeInfo<LoadingManager>& t);

 private:
  Routine loadLevel();
  Routine backToTheStartMenu();
  void showFailure();
  bool failureShown_ = false;
  RoutineId returning_{};
};

}  // namespace sea
