// Animation assets by name and the once-per-frame evaluation of animators.
#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/ClipReader.h"
#include "engine/anim/ControllerReader.h"
#include "engine/anim/Prefetch.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/anim/ProceduralRigs.h"
#include "engine/core/Engine.h"
#include "platform/anim.h"
#include "platform/assets.h"

namespace sea {

// Loads animation assets on first request into maps keyed by name and drives the enabled animators
// each frame. A controller pulls in its clips through clip(), so controllers share them; a failed
// load is not stored, and the next request tries again. Each Animator holds its own index in the
// list as serviceSlot_, with -1 meaning not listed. Removal only blanks the entry, and compact()
// closes the gaps before and after the evaluation loop, when no index is in use.
AnimationService::AnimationService(Engine& engine) : engine_(engine) {}

AnimationService::~AnimationService() {
  // An animator may outlive the service, so it must not keep an index into a list that is gone.
  // Entries blanked by remove() are null.
  for (Animator* a : animators_)
    if (a) a->serviceSlot_ = -1;
}

// Serves the existence checks and error texts; DataFiles::read gets the folder and name without
// the extension.
std::filesystem::path AnimationService::contentFile(const char* folder, std::string_view name) const {
  return engine_.config().contentDir / folder / (std::string(name) + ".json");
}

// ---- assets ----

bool AnimationService::controller(std::string_view name, std::shared_ptr<const AnimatorController>& out,
                                  std::string& why) {
  if (auto it = controllers_.find(name); it != controllers_.end()) {
    out = it->second;
    return true;
  }
  Value doc;
  if (!DataFiles::read("animators/" + std::string(name), doc, why)) {
    why = "animator controller '" + std::string(name) + "': " + why;
    return false;
  }
  if (!defineController(std::string(name), doc, why)) {
    why = contentFile("animators", name).string() + ": " + why;
    return false;
  }
  // The lookup cannot miss: defineController stores the controller under this name before it
  // returns true.
  out = controllers_.find(name)->second;
  return true;
}

bool AnimationService::defineController(const std::string& name, const Value& doc, std::string& why) {
  auto made = std::make_shared<AnimatorController>();
  ClipSource source = [this](const std::string& clipName, std::string& reason) { return clip(clipName, reason); };
  if (!readController(doc, name, source, *made, why)) return false;
  // Stored only once it has been read completely. Defining a name again replaces the entry, while
  // animators that hold the earlier controller keep it through their shared pointer.
  controllers_[name] = std::move(made);
  return true;
}

std::shared_ptr<const Clip> AnimationService::clip(const std::string& name, std::string& why) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<const Clip> found;
  // The error_code overload keeps exists() from throwing; a path that cannot be examined counts as
  // missing.
  std::error_code ignored;
  if (std::filesystem::exists(contentFile("animations", name), ignored)) {
    Value doc;
    auto made = std::make_shared<Clip>();
    // A file that exists but cannot be read ends the search with an error; the generated clip of
    // that name does not step in for it.
    if (!DataFiles::read("animations/" + name, doc, why)) return nullptr;
    if (!readClip(doc, name, "", *made, why)) {
      why = contentFile("animations", name).string() + ": " + why;
      return nullptr;
    }
    found = std::move(made);
  } else {
    found = generatedClip(name);
    if (!found) {
      why = "no clip '" + name + "' (neither in the controller, nor " + contentFile("animations", name).string() +
            ", nor a generated clip)";
      return nullptr;
    }
  }
  clips_.emplace(name, found);
  return found;
}

bool AnimationService::rig(std::string_view name, std::shared_ptr<const HumanRig>& out, std::string& why) {
  if (auto it = rigs_.find(name); it != rigs_.end()) {
    out = it->second;
    return true;
  }
  const std::filesystem::path file = contentFile("rigs", name);
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored)) {
    Value doc;
    auto made = std::make_shared<HumanRig>();
    if (!DataFiles::read("rigs/" + std::string(name), doc, why)) return false;
    if (!readHumanRig(doc, std::string(name), *made, why)) {
      why = file.string() + ": " + why;
      return false;
    }
    // A generated layout counts only if it has a human description; others end in the error below.
    out = std::move(made);
  } else if (const RigLayout* layout = findRigLayout(name); layout && layout->human) {
    out = layout->human;
  } else {
    why = "no humanoid rig '" + std::string(name) + "' (neither " + file.string() + " nor a generated layout)";
    return false;
  }
  rigs_.emplace(std::string(name), out);
  return true;
}

// ---- animators ----

void AnimationService::add(Animator& animator) {
  if (animator.serviceSlot_ >= 0) return;
  animator.serviceSlot_ = int(animators_.size());
  animators_.push_back(&animator);
}

void AnimationService::remove(Animator& animator) {
  // Makes a second removal harmless, as when an animator is disabled and then destroyed.
  if (animator.serviceSlot_ < 0) return;
  // Blanked rather than erased, because erasing would shift the slots of later animators, and an
  // event handler may get here while evaluate() is walking the list.
  animators_[size_t(animator.serviceSlot_)] = nullptr;
  animator.serviceSlot_ = -1;
  ++vacant_;
}

void AnimationService::compact() {
  if (vacant_ == 0) return;
  // Keeps the enable order, then renumbers: from [A, null, C] comes [A, C], and the slot of C
  // changes from 2 to 1.
  animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
  for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->serviceSlot_ = int(i);
  vacant_ = 0;
}

// While one animator is evaluated, the ones after it are fetched into the
// cache in stages: sixteen ahead the whole Animator, twelve ahead its live
// state, eight ahead that state's buffers, four ahead its bones. With
// thousands of characters a nearer start left the fetches too little time.
void AnimationService::prefetchAhead(size_t i, size_t count) const {
  // Reads runtime_ directly, since Animator::runtime() would build a missing one; gaps, indices
  // past the end and animators not yet evaluated give null.
  auto runtimeAt = [&](size_t k) -> const AnimatorRuntime* {
    return k < count && animators_[k] ? animators_[k]->runtime_.get() : nullptr;
  };
  if (i + 16 < count && animators_[i + 16]) prefetchBytes(animators_[i + 16], sizeof(Animator));
  if (const AnimatorRuntime* r = runtimeAt(i + 12)) r->prefetchObject();
  if (const AnimatorRuntime* r = runtimeAt(i + 8)) r->prefetchBuffers();
  if (const AnimatorRuntime* r = runtimeAt(i + 4)) r->prefetchBones();
}

void AnimationService::evaluate(float deltaTime) {
  compact();
  // Fixed before the loop, so an animator that a handler enables is appended behind count and
  // waits for the next frame. Access goes by index because that append may move the vector's
  // storage.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    prefetchAhead(i, count);
    if (!a || !a->controller.data) continue;
    AnimatorRuntime& runtime = a->runtime();
    due_.clear();
    // A negative speed counts as zero, so the animator holds still instead of playing backwards.
    runtime.update(deltaTime * std::max(a->speed, 0.0f), a->applyRootMotion, due_);
    if (due_.empty()) continue;
    // The handlers may switch the controller; this keeps the events' clips alive.
    std::shared_ptr<const AnimatorController> keep = runtime.sharedController();
    // A handler may also have cleared the controller, and runtime() needs one, so the warning
    // checks it again.
    for (const ClipEvent* e : due_)
      if (!a->object().sendMessage(e->function, e->arg) && a->controller.data)
        a->runtime().warnOnce("event:" + e->function, "animation event '" + e->function + "' has no receiver");
  }
  compact();
}

}  // namespace sea
