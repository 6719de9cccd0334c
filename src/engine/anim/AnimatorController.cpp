// Look-ups in a loaded controller.
#include "engine/anim/AnimatorController.h"

namespace sea {

// Names parameter types for log messages and finds parameters and states by name or hash; the
// searches give -1 when nothing matches, and callers must pass a valid layer index.
const char* paramTypeName(ParamType t) {
  switch (t) {
    case ParamType::Float: return "float";
    case ParamType::Int: return "int";
    case ParamType::Bool: return "bool";
    case ParamType::Trigger: return "trigger";
  }
  return "?";
}

int AnimatorController::parameter(std::string_view n) const {
  auto it = parameterIndex.find(n);
  return it == parameterIndex.end() ? -1 : it->second;
}

int AnimatorController::findState(int layer, int hash) const {
  const AnimLayer& l = layers[size_t(layer)];
  for (size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].fullPathHash == hash) return int(i);
  // A second pass, so a full path match in a late state beats a short name match in an early one.
  for (size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].shortNameHash == hash) return int(i);
  return -1;
}

int AnimatorController::findState(int layer, std::string_view name) const {
  const AnimLayer& l = layers[size_t(layer)];
  for (auto field : {&AnimState::fullPath, &AnimState::path, &AnimState::shortName})
    for (size_t i = 0; i < l.states.size(); ++i)
      if (l.states[i].*field == name) return int(i);
  return -1;
}

}  // namespace sea
