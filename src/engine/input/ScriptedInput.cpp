// Named input held by value, with per-frame edges, and the platform Input calls.
#include "engine/input/ScriptedInput.h"

#include "engine/core/Engine.h"
#include "platform/input.h"

namespace sea {

namespace {
float lookUp(const std::map<std::string, float, std::less<>>& m, std::string_view name) {
  auto it = m.find(name);
  return it == m.end() ? 0.0f : it->second;
}
}  // namespace

void ScriptedInput::set(std::string_view name, float value) { now_.insert_or_assign(std::string(name), value); }

float ScriptedInput::value(std::string_view name) const { return lookUp(frameStart_, name); }

bool ScriptedInput::pressedThisFrame(std::string_view name) const {
  return lookUp(frameStart_, name) != 0.0f && lookUp(previousFrame_, name) == 0.0f;
}

bool ScriptedInput::releasedThisFrame(std::string_view name) const {
  return lookUp(frameStart_, name) == 0.0f && lookUp(previousFrame_, name) != 0.0f;
}

void ScriptedInput::beginFrame() {
  previousFrame_ = frameStart_;
  frameStart_ = now_;
}

float Input::axis(std::string_view name) { return Engine::current().input().value(name); }
bool Input::button(std::string_view name) { return Engine::current().input().held(name); }
bool Input::buttonDown(std::string_view name) { return Engine::current().input().pressedThisFrame(name); }
bool Input::buttonUp(std::string_view name) { return Engine::current().input().releasedThisFrame(name); }

}  // namespace sea
