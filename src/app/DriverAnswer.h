// The driver's answer lines: one compact JSON object per command, always
// with "ok". Numbers that the game keeps as single-precision floats are
// written in their shortest form (0.1, not 0.10000000149011612).
#pragma once

#include <string>
#include <vector>

#include "platform/value.h"

namespace sea {

class SceneObject;

// {"ok": true} followed by the members of `members` (null: none).
std::string successLine(const Value& members);
// {"ok": false, "error": reason}
std::string failureLine(const std::string& reason);

// The absolute paths of the objects, as a list.
Value pathList(const std::vector<SceneObject*>& objects);

}  // namespace sea
