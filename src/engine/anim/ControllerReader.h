// Reads an animation controller file (content/animators/NAME.json; format in
// docs/animators.md) into an AnimatorController, checked completely: every
// name a transition, condition or blend tree uses must exist and fit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace sea {

// Finds a clip the controller does not define itself; null with the reason.
using ClipSource = std::function<std::shared_ptr<const Clip>(const std::string& name, std::string& why)>;

bool readController(const Value& doc, const std::string& name, const ClipSource& clips, AnimatorController& out,
                    std::string& why);

}  // namespace sea
