// The animation service of one engine: loads and keeps controllers, clips
// and rig descriptions by name, keeps the enabled Animators in the order
// they were enabled, and evaluates them all once per frame (Engine::frame,
// after routines and before the late frame), then sends the animation
// events that came due to each object's scripts.
//
// Names: a controller "shark" is content/animators/shark.json; a clip
// named by a controller is the controller's own, else
// content/animations/NAME.json, else a generated clip (ProceduralClips.h);
// a rig is content/rigs/NAME.json, else a generated layout
// (ProceduralRigs.h).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/HumanRig.h"
#include "engine/anim/RestPoses.h"

namespace sea {

class Engine;
class Animator;

class AnimationService {
 public:
  explicit AnimationService(Engine& engine);
  ~AnimationService();
  AnimationService(const AnimationService&) = delete;
  AnimationService& operator=(const AnimationService&) = delete;

  // Assets by name, each read once per engine; false with the reason
  // (file, JSON pointer, what is wrong).
  bool controller(std::string_view name, std::shared_ptr<const AnimatorController>& out, std::string& why);
  bool rig(std::string_view name, std::shared_ptr<const HumanRig>& out, std::string& why);
  std::shared_ptr<const Clip> clip(const std::string& name, std::string& why);
  // A controller made in code from what its file would hold.
  bool defineController(const std::string& name, const Value& doc, std::string& why);

  void add(Animator& animator);
  void remove(Animator& animator);
  size_t animatorCount() const { return animators_.size() - vacant_; }

  // One frame of `deltaTime` seconds of game time for every enabled animator.
  void evaluate(float deltaTime);
  // The working buffers every animator uses in turn.
  AnimScratch& scratch() { return scratch_; }
  // The rest poses the animators bind, each distinct one kept once.
  RestPoses& restPoses() { return restPoses_; }

 private:
  std::filesystem::path contentFile(const char* folder, std::string_view name) const;
  void compact();
  void prefetchAhead(size_t i, size_t count) const;

  Engine& engine_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const HumanRig>, std::less<>> rigs_;
  std::vector<Animator*> animators_;  // enable order; removed ones leave null until compacted
  size_t vacant_ = 0;
  std::vector<const ClipEvent*> due_;  // reused every frame
  AnimScratch scratch_;
  RestPoses restPoses_;
};

}  // namespace sea
